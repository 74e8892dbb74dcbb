/*
 * Shows the week held by `SignWeekHolder` as one cell a day and pays out on a tap.
 * `InitSignRewards` has to run before the page opens, or only the empty note appears. Cell and
 * week share the same `SignReward`, so a claim made in a cell is also seen by the week when the
 * page opens again.
 */
#include "shell/rewards/weekly_sign_page.hpp"

#include "engine/scene/scene_object.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pools/resources_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "ui/layout/grid.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void UISignRewardView::Bind(Binder& bind) {
    bind.Field("title", title_);
    bind.Field("sprite", sprite_);
    bind.Field("num", num_);
    bind.Field("lightState", lightState_);
    bind.Field("hasGetState", hasGetState_);
    bind.Handler("OnGetReward", this, &UISignRewardView::OnGetReward);
}

void UISignRewardView::Init(std::shared_ptr<SignReward> day) {
    m_reward_ = std::move(day);
    // Throws for a day without prizes. `BuildSignWeek` creates a day only by adding a prize to it,
    // so its days have at least one.
    const Reward& prize = m_reward_->rewards.at(0);
    title_->SetText(TextOf("第{0}天", {std::to_string(m_reward_->signTime)}));
    sprite_->SetSprite(prize.SpriteName());
    num_->SetText("X" + std::to_string(prize.num));
    lightState_->SetActive(m_reward_->state == SignState::TipReward);
    hasGetState_->SetActive(m_reward_->state == SignState::HasReward);
}

void UISignRewardView::OnGetReward() {
    BoxManager& boxes = BoxManager::Instance();
    // Asked again at the tap, because the state was set when the week was built and the day's
    // claim may have been used since. An unclaimed day that is not the one on offer falls through
    // to the next message.
    if (!SignReward::CanGetRewardToday() || m_reward_->state == SignState::HasReward)
        return boxes.ShowPopupMessage(TextOf("Sign_001"));
    if (m_reward_->state != SignState::TipReward) return boxes.ShowPopupMessage(TextOf("Sign_004"));
    m_reward_->rewards.at(0).Grant();
    boxes.ShowPopupMessage(TextOf("Sign_002"));
    m_reward_->GetSignRewardToday();
    // Draws the cell again, now with the claimed mark instead of the light.
    Init(m_reward_);
}

void SignRewardController::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("grid", grid_);
    bind.Field("emptyNote", emptyNote_);
    bind.Value("ItemName", ItemName_);
}

void SignRewardController::DoOpen() {
    // A page that comes back from under another has kept its cells.
    DestroyCells();
    for (const std::shared_ptr<SignReward>& day : currentMonthSignRewards()) {
        SceneObject& cell = ResourcesManager::Instance().loadWidget(ItemName_, grid_->Object());
        cell.name = std::to_string(day->signTime);
        cell.Get<UISignRewardView>().Init(day);
        rewards_.emplace_back(cell);
    }
    grid_->Reposition();
    emptyNote_->SetActive(rewards_.empty());
}

// Serves opening and closing alike. The list is emptied too, so a second call finds nothing to
// destroy.
void SignRewardController::DestroyCells() {
    for (const Ref<SceneObject>& cell : rewards_) cell->Destroy();
    rewards_.clear();
}

}  // namespace lumaloo
