#pragma once

#include <memory>
#include <string_view>

#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// The components that templates may name, by their class names. The toolkit's own are there from the
/// start; each higher floor registers its own.
class ComponentCatalog : public Service<ComponentCatalog> {
public:
    ComponentCatalog();

    template <class... Components>
    void Register() {
        (makers_.emplace(PlainTypeName(typeid(Components).name()), &Make<Components>), ...);
    }

    /// Throws a MissingError for an unknown name.
    std::unique_ptr<Component> Create(std::string_view className) const;

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    StringMap<std::unique_ptr<Component> (*)()> makers_;
};

}  // namespace lumaloo
