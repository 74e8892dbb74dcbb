/*
 * Parses an XML asset with pugixml and copies it into a tree of XmlElement values that own their
 * strings. Convert walks the document depth first, which gives LineCounter the rising offsets it
 * needs to find each line number. Mistakes in the structure end in Fail, which names the file and
 * line.
 */
#include "engine/files/xml.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/files/resources.hpp"

namespace lumaloo {
namespace {

/// Turns offsets into line numbers. The offsets must come in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    int LineAt(ptrdiff_t offset) {
        for (; counted_ < std::min(offset, std::ssize(text_)); ++counted_) line_ += text_[counted_] == '\n';
        return line_;
    }

private:
    std::string_view text_;
    ptrdiff_t counted_ = 0;
    int line_ = 1;
};

XmlElement Convert(const pugi::xml_node& node, std::string_view file, LineCounter& lines) {
    XmlElement element{
        .tag = node.name(), .file = std::string(file), .line = lines.LineAt(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml accepts repeated attributes, so they are caught here; Find returns the first
        // match and would hide the second.
        if (element.Find(attribute.name())) element.Fail(fmt::format("{} is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
        // By default pugixml drops comments and text that is only white space, so neither fails
        // here.
        if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
        element.children.push_back(Convert(child, file, lines));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Load(std::string_view resourcePath) {
    const std::string text = Resources::Instance().Require(resourcePath);
    // The counter only views the text, which must stay alive until Convert is done.
    LineCounter lines(text);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw FileError(resourcePath, lines.LineAt(parsed.offset), parsed.description());
    return Convert(document.document_element(), resourcePath, lines);
}

const std::string* XmlElement::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

const std::string& XmlElement::Require(std::string_view name) const {
    if (const std::string* value = Find(name)) return *value;
    Fail(fmt::format("<{}> needs the attribute {}", tag, name));
}

void XmlElement::Set(std::string_view name, std::string value) {
    // Removing the old one first keeps names unique; a replaced attribute moves to the end.
    Take(name);
    attributes.push_back({std::string(name), std::move(value)});
}

std::string XmlElement::Take(std::string_view name) {
    const std::string* found = Find(name);
    // Copied before the erase, since found points into the list that is about to change.
    std::string value = found ? *found : "";
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

void XmlElement::Fail(std::string_view problem) const {
    throw FileError(file, line, problem);
}

}  // namespace lumaloo
