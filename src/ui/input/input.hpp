#pragma once

#include <vector>

#include "engine/core/world.hpp"
#include "engine/draw/scene_view.hpp"
#include "engine/window/input_event.hpp"
#include "ui/input/event_listener.hpp"

namespace lumaloo {

class InputField;

/// Turns what the player does into presses, clicks, drags and typing, at the start of each frame.
class Input : public Service<Input> {
public:
    Input();

    void Post(InputEvent event) { queue_.push_back(std::move(event)); }

    /// True through the frame in which the back key went down.
    bool BackPressed() const { return backPressed_; }
    /// In world space.
    Vec2 PointerPosition() const { return pointer_; }
    /// What a press at this pixel would reach, or null.
    EventListener* ListenerAt(Vec2 pixel);

    InputField* Focused() const { return focused_.Get(); }
    void Focus(InputField* field);

    /// While set, the back key is not heard: something outside the game has the screen.
    bool backKeyBlocked = false;
    /// The back key went down while it was blocked.
    Signal<> onBlockedBack;
    /// Any button was clicked.
    Signal<> onButtonClicked;
    /// A field has taken the keyboard (true) or given it up.
    Signal<bool> onTypingChanged;

private:
    void Dispatch(const InputEvent& event);
    void PointerDown(Vec2 pixel);
    void PointerMove(Vec2 pixel);
    void PointerUp(Vec2 pixel);
    void EndGesture();
    void Wheel(const InputEvent& event);
    void Key(const InputEvent& event);

    std::vector<InputEvent> queue_;
    SceneView view_;
    Vec2 pointer_{0, 0};
    Vec2 pressedAt_{0, 0};
    /// What lay under the press, what was told of it, and what has taken it over as a drag.
    Ref<EventListener> touched_;
    Ref<EventListener> pressed_;
    Ref<EventListener> dragged_;
    Ref<InputField> focused_;
    bool backPressed_ = false;
};

}  // namespace lumaloo
