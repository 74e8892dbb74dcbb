#pragma once

#include <vector>

#include "foundation/pages/page.hpp"

namespace MelkGame::Table {
class Tab_Copydetail;
}

namespace lumaloo {

class Label;
class Sprite;
class Toggle;
class UIMissionView;

/// The page before a level ("copy"): its goals and best stars, and the start button with its gates.
class CopyBeforeController : public Page {
public:
    bool LoadCompleted() const;
    void OnPlayDone();

    void Bind(Binder& bind) override;

private:
    using LevelRow = MelkGame::Table::Tab_Copydetail;

    void DoOpen() override;
    void ShowGoals(const LevelRow& row);
    void ShowDefendedUnit(const LevelRow& row);
    void ShowLimit(const LevelRow& row);
    void SetStart(int level);
    void GuideToStart();

    void OnEnsureBtn();
    void OnCloseBtn();
    void OfferStamina();
    Task<> YieldCancleShareBtn();
    static void BuyTimes();

    Task<> StartLevel();
    void FlyStamina();
    void PowerFlyCallBack();
    Task<> LoadResource();

    Ref<Label> level_;
    Ref<SceneObject> startButton_;
    /// Where the stamina icon lands, and the icon while it flies.
    Ref<SceneObject> power_;
    Ref<SceneObject> newPower_;
    std::vector<Ref<UIMissionView>> m_MisIcon;
    std::vector<Ref<Toggle>> selectedEquips_;
    std::vector<Ref<SceneObject>> stars_;
    Ref<SceneObject> targetScore_;
    Ref<SceneObject> targetReq_;
    Ref<SceneObject> targetTFMove_;
    Ref<Sprite> limitIcon_;
    Ref<Label> limit_;

    /// The stamina has been taken and the level is about to start: the buttons do nothing.
    bool animtioning_ = false;
    bool loadCompleted_ = false;
};

}  // namespace lumaloo
