#include "ui/templates/template_expander.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {
namespace {

constexpr int kDeepestNesting = 48;

using Attributes = std::vector<XmlElement::Attribute>;

/// Writes the values in for each {parameter}. An attribute left empty by that is dropped, and so is a
/// child whose `if` is.
void Substitute(XmlElement& element, const Attributes& parameters) {
    const auto filled = [&](std::string text) {
        for (const auto& [name, value] : parameters)
            text = ReplaceAll(text, fmt::format("{{{}}}", name), value);
        return text;
    };
    for (XmlElement::Attribute& attribute : element.attributes) attribute.value = filled(attribute.value);
    // On a <use>, the empty value is passed on: it may turn off a parameter's default.
    if (element.tag != "use")
        std::erase_if(element.attributes, [](const auto& a) { return a.value.empty(); });
    std::erase_if(element.children,
                  [&](XmlElement& child) { return child.Find("if") && filled(child.Take("if")).empty(); });
    for (XmlElement& child : element.children) Substitute(child, parameters);
}

/// Puts the content in place of the first <slot/>; false when there is none.
bool FillSlot(XmlElement& element, const std::vector<XmlElement>& content) {
    for (auto child = element.children.begin(); child != element.children.end(); ++child) {
        if (child->tag == "slot") {
            element.children.insert(element.children.erase(child), content.begin(), content.end());
            return true;
        }
        if (FillSlot(*child, content)) return true;
    }
    return false;
}

std::string BaseName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

TemplateExpander::TemplateExpander() {
    for (const std::string& file : Resources::Instance().List("Styles", ".xml")) {
        for (XmlElement& style : XmlElement::Load("Styles/" + file + ".xml").children) {
            const std::string name = style.Take("name");
            if (!styles_.emplace(name, style).second)
                style.Fail(fmt::format("there is a style {} already", name));
        }
    }
}

XmlElement TemplateExpander::Expand(std::string_view path) {
    XmlElement use{.tag = "use",
                   .attributes = {{"piece", std::string(path)}},
                   .file = std::string(path) + ".xml",
                   .line = 1};
    if (!File(path).Find("name")) use.Set("name", BaseName(path));
    return Expand(std::move(use), 0);
}

XmlElement TemplateExpander::Expand(XmlElement element, int nesting) {
    if (nesting > kDeepestNesting) element.Fail("a piece or style uses itself");
    if (element.Find("style")) {
        ApplyStyles(element);
        return Expand(std::move(element), nesting + 1);
    }
    if (element.tag == "use") return Expand(Unfold(std::move(element)), nesting + 1);
    for (XmlElement& child : element.children) child = Expand(std::move(child), nesting + 1);
    return element;
}

// What is not a parameter of the piece goes to its root: attributes override the root's, and components
// join it. The other children go into its slot, or after its own children.
XmlElement TemplateExpander::Unfold(XmlElement use) {
    const std::string path = use.Take("piece");
    if (!files_.contains(path) && !Resources::Instance().Locate(path + ".xml")) {
        use.Fail(fmt::format("there is no piece \"{}\"", path));
    }
    XmlElement root = File(path);
    if (root.tag == "piece") {
        if (root.children.size() != 1) root.Fail("a piece has one root");
        Attributes parameters = root.attributes;
        for (auto& [name, value] : parameters) {
            if (use.Find(name)) value = use.Take(name);
        }
        root = XmlElement(root.children.front());
        Substitute(root, parameters);
    }
    if (!root.Find("name") && root.tag != "use") root.Set("name", BaseName(path));
    for (auto& [name, value] : use.attributes) {
        if (!value.empty()) root.Set(name, std::move(value));
    }

    std::vector<XmlElement> content;
    for (XmlElement& child : use.children)
        (IsComponentTag(child.tag) ? root.children : content).push_back(std::move(child));
    if (!FillSlot(root, content)) root.children.insert(root.children.end(), content.begin(), content.end());
    return root;
}

// The element's own attributes win, then those of the style named last.
void TemplateExpander::ApplyStyles(XmlElement& element) const {
    const std::string names = element.Take("style");
    const std::vector<std::string_view> words = Words(names);
    for (auto name = words.rbegin(); name != words.rend(); ++name) {
        const XmlElement* style = FindIn(styles_, *name);
        if (!style) element.Fail(fmt::format("there is no style {}", *name));
        for (const XmlElement::Attribute& attribute : style->attributes) {
            if (!element.Find(attribute.name)) element.attributes.push_back(attribute);
        }
    }
}

const XmlElement& TemplateExpander::File(std::string_view path) {
    if (const XmlElement* known = FindIn(files_, path)) return *known;
    return files_.emplace(path, XmlElement::Load(std::string(path) + ".xml")).first->second;
}

}  // namespace lumaloo
