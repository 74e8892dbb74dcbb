#pragma once

#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/scene/scene_object.hpp"
#include "ui/templates/template_expander.hpp"

namespace lumaloo {

/// A tree of objects written as XML (see docs/making_a_screen.md), read once and made many times.
/// Every mistake in it is a FileError with file and line.
class Template {
public:
    /// By resource path without ".xml", such as "Windows/ShopController". It lasts as long as the world.
    static const Template& Load(std::string_view path);
    static bool Exists(std::string_view path);

    explicit Template(XmlElement root) : root_(std::move(root)) {}

    /// The name that its root object gets: the file's, unless it gives another.
    const std::string& Name() const { return root_.Require("name"); }

    /// Makes the objects and shows them, unless the root says active="false".
    SceneObject& Instantiate(SceneObject& parent) const;
    /// Makes the objects with the root inactive, so that no hook has run yet.
    SceneObject& InstantiateHidden(SceneObject& parent) const;

private:
    XmlElement root_;
};

}  // namespace lumaloo
