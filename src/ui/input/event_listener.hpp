#pragma once

#include "engine/core/signal.hpp"
#include "engine/draw/canvas.hpp"

namespace lumaloo {

/// Makes its object's rectangle take the pointer, so that nothing behind it does. With no listeners it
/// only blocks.
///
/// A press that moves far enough becomes a drag if this object or one above it takes drags, and is then
/// no click.
class EventListener : public Component {
public:
    void Bind(Binder& bind) override;
    void Present(Presence& presence) override { presence.touchable = this; }

    // What the input system asks and tells. Distances are in world space.
    virtual bool Interactable() const { return true; }
    virtual bool TakesDrags() const { return onDrag.HasListeners(); }
    virtual void Press(bool down) { onPress.Emit(down); }
    virtual void Click() { onClick.Emit(Object()); }
    virtual void Drag(Vec2 delta) { onDrag.Emit(delta); }
    virtual void EndDrag() { onDragEnd.Emit(); }
    /// False passes the turn of the wheel on to the object above.
    virtual bool Wheel(float /*notches*/) { return false; }

    Signal<SceneObject&> onClick;
    Signal<bool> onPress;
    Signal<Vec2> onDrag;
    Signal<> onDragEnd;
};

}  // namespace lumaloo
