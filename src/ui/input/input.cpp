/*
 * Queues input and plays it out at the start of a frame. A pointer gesture runs from PointerDown
 * through the moves to PointerUp, with its state in touched_, pressed_ and dragged_: a press that
 * turns into a drag is no longer a click, and EndGesture clears all three. Typing goes to the
 * focused field.
 */
#include "ui/input/input.hpp"

#include "engine/core/log.hpp"
#include "engine/draw/screen.hpp"
#include "ui/widgets/input_field.hpp"

namespace lumaloo {
namespace {

using Kind = InputEvent::Kind;

/// A press that wanders less than this, in design units, is still a tap.
constexpr float kTapSlack = 14;

Vec2 ToWorld(Vec2 pixel) {
    return Screen::Instance().WorldToPixels().Inverse().Point(pixel);
}

/// The nearest live listener, from this one upwards, that accepts.
template <class Accepts>
EventListener* Bubble(EventListener* from, const Accepts& accepts) {
    for (SceneObject* object = from ? &from->Object() : nullptr; object; object = object->Parent()) {
        auto* listener = object->TryGet<EventListener>();
        if (listener && listener->Live() && listener->Interactable() && accepts(*listener)) return listener;
    }
    return nullptr;
}

}  // namespace

Input::Input() {
    World::Current().onFrameStart.Connect(*this, [this] {
        backPressed_ = false;
        // The queue is emptied before the loop, so an event posted by a handler waits for the next
        // frame.
        for (const InputEvent& event : std::exchange(queue_, {})) Guarded([&] { Dispatch(event); });
    });
}

EventListener* Input::ListenerAt(Vec2 pixel) {
    view_.Refresh();
    return dynamic_cast<EventListener*>(view_.HitTest(pixel));
}

void Input::Focus(InputField* field) {
    InputField* before = std::exchange(focused_, field).Get();
    if (before == field) return;
    if (before) before->Show();
    if (field) field->Show();
    onTypingChanged.Emit(field != nullptr);
}

void Input::Dispatch(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown: PointerDown(event.pixel); break;
        case Kind::PointerMove: PointerMove(event.pixel); break;
        case Kind::PointerUp: PointerUp(event.pixel); break;
        case Kind::Wheel: Wheel(event); break;
        case Kind::Back:
            backPressed_ = !backKeyBlocked;
            if (backKeyBlocked) onBlockedBack.Emit();
            break;
        default: Key(event);
    }
}

void Input::PointerDown(Vec2 pixel) {
    // Closes a press whose release never arrived, so its listener still gets Press(false).
    EndGesture();
    pointer_ = pressedAt_ = ToWorld(pixel);
    EventListener* listener = ListenerAt(pixel);
    if (listener != Focused()) Focus(nullptr);
    // Kept even when the listener is not interactable, so that a drag begun on a disabled button
    // can still scroll the view around it.
    touched_ = listener;
    if (!listener || !listener->Interactable()) return;
    pressed_ = listener;
    listener->Press(true);
}

void Input::PointerMove(Vec2 pixel) {
    Vec2 from = std::exchange(pointer_, ToWorld(pixel));
    if (!dragged_ && Length(pointer_ - pressedAt_) > kTapSlack) {
        // The first drag step covers the whole way from the press: at 10 units nothing moves, and
        // at 16 the listener is told of all 16.
        from = pressedAt_;
        // touched_ is emptied here, so the search upwards happens once a gesture; without a taker
        // the press can still be a click.
        dragged_ = Bubble(std::exchange(touched_, {}).Get(), [](EventListener& l) { return l.TakesDrags(); });
        if (dragged_ && pressed_ && pressed_ != dragged_) std::exchange(pressed_, {})->Press(false);
    }
    if (dragged_ && dragged_->Live() && pointer_ != from) dragged_->Drag(pointer_ - from);
}

void Input::PointerUp(Vec2 pixel) {
    PointerMove(pixel);
    const Ref<EventListener> pressed = pressed_;
    // Decided before EndGesture, which empties the fields that this reads.
    const bool isClick = pressed && !dragged_ && pressed == ListenerAt(pixel);
    EndGesture();
    // Asked again because Press(false) has just run listeners that may have removed or disabled
    // the object.
    if (isClick && pressed && pressed->Live() && pressed->Interactable()) pressed->Click();
}

void Input::EndGesture() {
    touched_ = {};
    if (EventListener* pressed = std::exchange(pressed_, {}).Get()) pressed->Press(false);
    if (EventListener* dragged = std::exchange(dragged_, {}).Get()) dragged->EndDrag();
}

void Input::Wheel(const InputEvent& event) {
    Bubble(ListenerAt(event.pixel), [&](EventListener& listener) { return listener.Wheel(event.notches); });
}

void Input::Key(const InputEvent& event) {
    InputField* field = Focused();
    if (!field) return;
    if (event.kind == Kind::Text) field->Type(event.text);
    if (event.kind == Kind::Backspace) field->Backspace();
    if (event.kind == Kind::Enter) {
        // Focus is given up first, so that an onSubmit listener may focus another field and keep
        // it.
        Focus(nullptr);
        field->onSubmit.Emit();
    }
}

}  // namespace lumaloo
