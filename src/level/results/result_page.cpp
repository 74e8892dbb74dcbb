/*
 * Holds what both result pages show, and the whole of the defeat page. Both buttons of the defeat
 * page leave the level through LeaveLevel; the restart button then opens the pre-level page as
 * well.
 */
#include "level/results/result_page.hpp"

#include "board/goals/mission_manager.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/results/level_exits.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {

void ResultPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("level", level);
    bind.Field("score", score);
}

void ResultPage::ShowLevelAndScore() const {
    level->SetText(std::to_string(LocalDataBase::Instance().GetSelectCopyLevel()));
    score->SetText(std::to_string(MissionManager::Instance().completedScore));
}

void ResultPage::GuideOnceTo(SceneObject& button) {
    // One key serves the victory and the defeat page, so whichever shows the guide first uses it
    // up for both.
    constexpr std::string_view kGuidedKey = "CopyEnd";
    if (Preferences::Instance().GetInt(kGuidedKey) == 1) return;
    // Stored before the guide appears, so a guide that is cut short does not come back.
    Preferences::Instance().SetInt(kGuidedKey, 1);
    GuideManager::Instance().ShowForceGuide(button, true);
}

void DefeatedController::Bind(Binder& bind) {
    ResultPage::Bind(bind);
    bind.Field("returnBtn", returnBtn);
    bind.Handler("OnReStartBtn", this, &DefeatedController::OnReStartBtn);
    bind.Handler("OnReturnBtn", this, &DefeatedController::OnReturnBtn);
}

void DefeatedController::DoOpen() {
    ShowLevelAndScore();
    GuideOnceTo(*returnBtn);
}

void DefeatedController::OnReStartBtn() {
    LeaveLevel(*this);
    PageManager::Instance().OpenPage("CopyBeforeController");
}

void DefeatedController::OnReturnBtn(SceneObject& clicked) {
    // Clicks from anything but a close button are ignored.
    if (!IsCloseButton(clicked)) return;
    // The guide points at a button of this page, so it goes before the page does.
    GuideManager::Instance().HideGuide();
    LeaveLevel(*this);
}

}  // namespace lumaloo
