#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumaloo {

/// An XML element that remembers where it was written, so that a mistake can be pointed at.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element of an asset. Throws a FileError.
    static XmlElement Load(std::string_view resourcePath);

    const std::string* Find(std::string_view name) const;
    /// Like Find, but fails when the attribute is missing.
    const std::string& Require(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    /// Removes the attribute and gives its value; empty when there was none.
    std::string Take(std::string_view name);

    /// Throws a FileError with this element's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string file;
    int line = 0;
};

}  // namespace lumaloo
