/*
 * Keeps each expanded template by path and builds a new object tree from the kept XML at every
 * call, so files are read and unfolded only by the first Load.
 */
#include "ui/templates/templates.hpp"

#include "engine/files/resources.hpp"
#include "ui/templates/template_builder.hpp"

namespace lumaloo {
namespace {

struct LoadedTemplates : Service<LoadedTemplates> {
    TemplateExpander expander;
    StringMap<Template> byPath;
};

}  // namespace

const Template& Template::Load(std::string_view path) {
    LoadedTemplates& loaded = LoadedTemplates::Instance();
    if (const Template* known = FindIn(loaded.byPath, path)) return *known;
    // When Expand throws, nothing is stored, and the next Load tries again.
    return loaded.byPath.emplace(path, loaded.expander.Expand(path)).first->second;
}

bool Template::Exists(std::string_view path) {
    return Resources::Instance().Locate(std::string(path) + ".xml").has_value();
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
    SceneObject& object = InstantiateHidden(parent);
    const std::string* active = root_.Find("active");
    // The builder leaves this attribute of the root unapplied; a missing one counts as true.
    object.SetActive(!active || *active == "true");
    return object;
}

SceneObject& Template::InstantiateHidden(SceneObject& parent) const {
    return BuildTemplate(root_, parent);
}

}  // namespace lumaloo
