/*
 * Builds a component from its class name. The constructor fills a table of makers, and Create
 * looks the name up there and calls the maker, so a class has to be registered before a template
 * can name it.
 */
#include "ui/templates/component_catalog.hpp"

#include "engine/animation/animation.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/sound/audio_source.hpp"
#include "ui/layout/grid.hpp"
#include "ui/layout/scroll_view.hpp"
#include "ui/tweens/tween.hpp"
#include "ui/widgets/input_field.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/progress_bar.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {

ComponentCatalog::ComponentCatalog() {
    Register<Animation, AudioSource, ParticleSystem>();
    Register<Button, EventListener, Grid, InputField, Label, Panel, Picture, ProgressBar, ScrollView, Sprite,
             Toggle>();
    Register<TweenAlpha, TweenColor, TweenPosition, TweenRotation, TweenScale>();
}

std::unique_ptr<Component> ComponentCatalog::Create(std::string_view className) const {
    if (const auto* make = FindIn(makers_, className)) return (*make)();
    // An unknown name is an error, not a null component.
    throw MissingError("there is no component " + std::string(className));
}

}  // namespace lumaloo
