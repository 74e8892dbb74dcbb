#pragma once

#include "engine/scene/scene_object.hpp"
#include "shell/rewards/prize.hpp"

// What the lucky wheel is made of, apart from its page.
namespace lumaloo {

class Label;
class Sprite;
class TweenPosition;

/// A slot of the lucky wheel.
class UIZhuanpanItemView : public Component {
public:
    void Init(const Reward& prize);
    void Bind(Binder& bind) override;

private:
    Ref<Sprite> icon_;
    Ref<Label> num_;
};

/// The lucky wheel's prize panel: the prize flies from its slot to the middle, and is then named.
class ZhuanpanAnimation : public Component {
public:
    void PlayResult(const SceneObject& slotAnchor, const Reward& prize);
    void Bind(Binder& bind) override;

private:
    void OnFinishedAnimation() { ShowWords(true); }
    void OnCloseResult() { Object().SetActive(false); }
    void ShowWords(bool shown);

    Ref<SceneObject> button_;
    Ref<Label> concratulation_;
    Ref<Sprite> icon_;
    Ref<TweenPosition> anmationParent_;
};

/// Keeps a piece of the wheel's art turning: evenly about x or y, and by turns slowly and fast about z.
class Rotate_zhuanpan : public Component {
public:
    enum class RotateMode { X, Y, Z };

    void Bind(Binder& bind) override;

    RotateMode axis = RotateMode::Y;

private:
    void OnFrame(float deltaSeconds) override;

    /// Seconds into the cycle of the two speeds.
    float cd_ = 0;
};

}  // namespace lumaloo
