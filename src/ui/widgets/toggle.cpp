/*
 * Keeps a toggle's value, its shown objects and its listeners in step, and switches off the rest
 * of its group. A click and outside code both change the value through SetValue.
 */
#include "ui/widgets/toggle.hpp"

#include "engine/scene/binder.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Value("value", value_);
    bind.Value("group", group);
    bind.OptionalField("on", on_);
    bind.OptionalField("off", off_);
    bind.Event("onChange", onChange);
}

void Toggle::SetValue(bool value, Notify notify) {
    // Also ends the walk below for this toggle itself, which is in the list and still off.
    if (value == value_) return;
    if (value && group != 0) {
        // The others go off, and tell their listeners, before this one goes on.
        for (Toggle* other : Scene::Instance().Root().AllInChildren<Toggle>()) {
            const bool near = other->Object().Visible() || other->Object().Parent() == Object().Parent();
            if (other->group == group && near) other->SetValue(false, notify);
        }
    }
    value_ = value;
    ShowValue();
    if (notify == Notify::Yes) onChange.Emit(value);
}

void Toggle::Click() {
    // In a group a click asks for on, so clicking the one that is on changes nothing.
    SetValue(group != 0 || !value_);
    Button::Click();
}

void Toggle::ShowValue() const {
    for (const Ref<SceneObject>& object : on_) object->SetActive(value_);
    for (const Ref<SceneObject>& object : off_) object->SetActive(!value_);
}

}  // namespace lumaloo
