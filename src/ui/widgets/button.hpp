#pragma once

#include "engine/draw/atlases.hpp"
#include "ui/input/event_listener.hpp"

namespace lumaloo {

/// A listener that sinks while it is pressed and can be greyed out.
class Button : public EventListener {
public:
    /// A greyed button still takes the pointer, and does nothing with it.
    void SetInteractable(bool interactable);
    bool Interactable() const override { return interactable_; }

    void Bind(Binder& bind) override;
    void Present(Presence& presence) override;
    void Press(bool down) override;
    void Click() override;

    float pressedScale = 0.92f;

private:
    void OnFrame(float deltaSeconds) override;
    void OnDisable() override;

    /// Shown in place of the object's sprite while greyed; without it the whole button is dimmed.
    const SpriteFrame* disabledSprite_ = nullptr;
    bool interactable_ = true;
    bool down_ = false;
    float sunk_ = 0;
};

}  // namespace lumaloo
