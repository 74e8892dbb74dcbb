/*
 * Fills the level-start banner and slides it across once. Init has to run before
 * PlayPreMissionAnimation, which shows whatever was filled in last; the end of the slide sets
 * playCompleted, which the HUD reads to learn that the banner is done.
 */
#include "level/hud/goal_banner.hpp"

#include "foundation/text/language_manager.hpp"
#include "level/hud/goal_view.hpp"
#include "ui/layout/grid.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void PreMission::Bind(Binder& bind) {
    bind.Field("childs", childs);
    bind.Field("grid", grid);
    bind.Field("missionIcon", missionIcon);
    bind.Field("copyLevel", copyLevel);
    bind.Field("missionScore", missionScore);
    bind.Field("targetScore", targetScore);
}

void PreMission::Init() {
    const std::vector<ShownGoal> goals = ShownGoals();
    // With four icon slots and two goals, slots 0 and 1 get sprites and 2 and 3 are switched off.
    for (size_t i = 0; i < missionIcon.size(); ++i) {
        missionIcon[i]->Object().SetActive(i < goals.size());
        if (i < goals.size()) missionIcon[i]->SetSprite(goals[i].sprite);
    }
    const int requiredScore = LevelData::Instance().requestScore;
    targetScore->SetActive(requiredScore > 0);
    missionScore->SetText(std::to_string(requiredScore));
    grid->Reposition();
    copyLevel->SetText(LevelTitle());
}

void PreMission::PlayPreMissionAnimation() {
    // Cleared before the slide starts, or a reader would still see the end of the previous run.
    playCompleted = false;
    Object().SetActive(true);
    childs->onFinished.Set(*this, [this] { Onfinished(); });
    childs->Restart();
}

void PreMission::Onfinished() {
    playCompleted = true;
    Reset();
}

void PreMission::Reset() {
    Object().SetActive(false);
}

std::string LevelTitle() {
    return TextOf("L_1077", {std::to_string(LevelData::Instance().currentLevel)});
}

}  // namespace lumaloo
