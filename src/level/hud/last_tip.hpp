#pragma once

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Label;
class TweenPosition;

/// The warning that few moves or seconds are left: it slides in, stays a while and slides out.
class LastTip : public Component {
public:
    void PlayAnimation(int amountLeft);
    /// Takes it off the screen at once.
    void Reset();

    void Bind(Binder& bind) override;

private:
    void FinishedShow();
    void StartHide();

    Ref<Label> num;
    Ref<Label> mode;
    /// The slide of the panel.
    Ref<TweenPosition> zhu;
};

}  // namespace lumaloo
