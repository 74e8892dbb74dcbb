#pragma once

#include <string_view>

#include "engine/core/string_map.hpp"
#include "engine/files/xml.hpp"

namespace lumaloo {

/// Reads a template and writes out its pieces and styles, leaving only objects and components.
class TemplateExpander {
public:
    /// Reads every file under "Styles/".
    TemplateExpander();

    /// By resource path without ".xml". Throws a FileError.
    XmlElement Expand(std::string_view path);

private:
    XmlElement Expand(XmlElement element, int nesting);
    XmlElement Unfold(XmlElement use);
    void ApplyStyles(XmlElement& element) const;
    const XmlElement& File(std::string_view path);

    StringMap<XmlElement> styles_;
    StringMap<XmlElement> files_;
};

/// A tag in PascalCase names a component; any other makes an object.
inline bool IsComponentTag(std::string_view tag) {
    return !tag.empty() && tag[0] >= 'A' && tag[0] <= 'Z';
}

}  // namespace lumaloo
