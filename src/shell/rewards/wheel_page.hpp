#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "foundation/pages/page.hpp"
#include "shell/rewards/wheel_views.hpp"

namespace lumaloo {

class Animation;
class TweenRotation;

/// The lucky wheel: a draw among eight local prizes, for a stored free draw or a few diamonds.
class ZhuanPanController : public Page {
public:
    static constexpr int kSlotCount = 8;
    static constexpr int kPriceDiamonds = 10;

    /// The place of a row in the table, drawn by weight; the number of rows when none has any.
    static int getWinedZhuanpanID();
    /// Gives the prize of a spin that was paid for, if it is still owed. The debt is in the save, so it
    /// outlives a game that ends in mid-spin.
    static void GrantOwedPrize();

    /// A spin that is cut short pays at once.
    void Hide() override;
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void DoOpen() override;
    void OnFrame(float deltaSeconds) override;

    void FreshUI();
    void OnStartGame();
    void OnClickClose(SceneObject& clicked);
    void AimPointer();
    void BlinkLights(float deltaSeconds);
    void ShowResult();

    /// Slot i lies i eighths of a turn counter-clockwise from the top.
    std::vector<Ref<SceneObject>> zhuanpanItemPoss_;
    std::string slotWidget_;
    /// Turns the pointer.
    Ref<TweenRotation> hitrow_;
    Ref<Label> price_;
    Ref<Label> myRuby_;
    Ref<SceneObject> normalLight_;
    Ref<SceneObject> highLight_;
    Ref<ZhuanpanAnimation> resultAnimation_;
    Ref<SceneObject> returnBtn_;
    Ref<Animation> startBtn_;

    /// Of a spin, in seconds.
    float duration_ = 4;
    /// Turns a second, from the start of a spin (0) to its end (1).
    Curve speedCurve_;
    /// The lights change after this share of a turn.
    float defaultDuration_ = 0.01f;

    bool gaming_ = false;
    /// The slot that was drawn.
    int getIndex_ = 0;
    // Seconds since the spin began, and since the lights changed.
    float startTime_ = 0;
    float startLightTime_ = 0;
};

}  // namespace lumaloo
