#pragma once

#include "engine/scene/scene_object.hpp"
#include "level/map/stamina_display.hpp"
#include "shell/main_screen/stamina_clock.hpp"

namespace lumaloo {

class Label;
class PageManager;
class Tween;
class TweenPosition;

/// The HUD of the main screen: the counters, the stamina countdown, and the buttons that open the pages.
class InfoController : public Component, public StaminaDisplay {
public:
    InfoController();

    /// From now on the bars slide off the screen while a page is open.
    void FollowPages(PageManager& pages);
    /// Shows or hides the withdrawal entry by the channel's switch; nothing while that is unknown.
    void SetTiXianShow();

    void OnPlayDone();
    void OnPlay() {}

    SceneObject& StaminaIcon() const override;
    int SecondsToNextPoint() const override { return remainedTimeSpan_; }

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame(float deltaSeconds) override;
    std::vector<Tween*> Bars() const;
    void ShowStamina();
    void ShowCoins();
    Task<> SetLoginFinishedComplete();
    void BindPageButtons(Binder& bind);
    void OnGuanggao();
    void ShowTestButtons(bool shown);

    Ref<TweenPosition> topTween_;
    Ref<TweenPosition> bottomTween_;
    std::vector<Ref<TweenPosition>> sideTweens_;
    // The amounts of stamina, diamonds and red-packet coins.
    Ref<Label> power_;
    Ref<Label> zhuanshi_;
    Ref<Label> hongbao_;
    Ref<SceneObject> hongbaoUI_;
    Ref<Label> remainedTime_;
    Ref<SceneObject> countdownPlate_;
    Ref<SceneObject> resetObj_;
    Ref<SceneObject> unlockObj_;

    StaminaClock staminaClock_;
    /// In seconds.
    int remainedTimeSpan_ = 0;
};

}  // namespace lumaloo
