// The HUD's life and its standing displays. What comes and goes is in level_hud_shows.cpp.
#include "level/hud/level_hud.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/piece_selection.hpp"
#include "engine/core/log.hpp"
#include "engine/draw/atlases.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/roots/system_config.hpp"
#include "level/boosters/booster_animation.hpp"
#include "level/boosters/booster_bar.hpp"
#include "level/hud/bump.hpp"
#include "level/hud/goal_banner.hpp"
#include "level/hud/goal_bar.hpp"
#include "level/hud/goal_view.hpp"
#include "level/hud/last_tip.hpp"
#include "level/hud/pop_ups.hpp"
#include "level/hud/ready_go.hpp"
#include "level/hud/score_bar.hpp"
#include "level/hud/story_bubble.hpp"
#include "ui/layout/grid.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

/// The goals share this width, but do not drift further apart than this many would be.
constexpr float kGoalRowWidth = 400;
constexpr size_t kFewestGoalCells = 3;

// Compares with the text on screen, so a refresh that changes nothing neither rewrites the label
// nor makes it hop. The label itself is the only record of the last number.
void ShowNumber(Label& label, int number) {
    std::string text = std::to_string(number);
    if (text == label.Text()) return;
    label.SetText(std::move(text));
    Bump(label.Object());
}

}  // namespace

void EleUIController::Bind(Binder& bind) {
    bind.Value("atlasOfPage", atlasOfPage);
    bind.Field("texturesOfPage", texturesOfPage);
    bind.Field("squareSpace", squareSpace);
    bind.Field("flyStartPos", flyStartPos);
    bind.Field("score", score);
    bind.Field("moveNumber", moveNumber);
    bind.Field("goldNumber", goldNumber);
    bind.Field("copyType", copyType);
    bind.Field("levelLable", levelLable);
    bind.Field("scoreBar", scoreBar_);
    bind.Field("m_MisIcon", m_MisIcon);
    bind.Field("goalGrid", goalGrid_);
    bind.Field("targetScore", targetScore);
    bind.Field("missionAnimation", missionAnimation);
    bind.Field("equipController", equipController);
    bind.Field("pauseBtnAnimation", pauseBtnAnimation);
    bind.Field("nomatch", nomatch);
    bind.Field("eleTextEffect", eleTextEffect);
    bind.Field("preMissionAniamtion", preMissionAniamtion);
    bind.Field("mieSheepAnimation", mieSheepAnimation);
    bind.Field("lastTip", lastTip);
    bind.Field("copyWord", copyWord);
    bind.Handler("OnPause", this, &EleUIController::OnPause);
    bind.Handler("ShowNextStory", this, &EleUIController::ShowNextStory);
}

// The two roots work as a pair: leaving the UI root brings the page's pictures back, and leaving
// the game root unloads them together with the page's atlases.
void EleUIController::FollowRoots(SceneManager& roots) {
    roots.onUILeft.Connect(*this, [this] { RestoreTexturesAssets(); });
    roots.onGameLeft.Connect(*this, [this] { UnLoadAssets(); });
}

void EleUIController::RestoreTexturesAssets() {
    for (const Ref<Picture>& picture : texturesOfPage) picture->texture = Texture::Load("Texture/bg_splash");
}

void EleUIController::UnLoadAssets() {
    for (const std::string& atlas : atlasOfPage) Atlases::Instance().TextureOf(atlas).Unload();
    for (const Ref<Picture>& picture : texturesOfPage) picture->Unload();
}

// Beyond the reset it shares with ExitGame, entering also hides the story bubble and drops the
// selection, so neither carries over from the level before.
void EleUIController::EnterGame() {
    copyWord->Object().SetActive(false);
    PieceSelection::Instance().ResetSelect();
    ResetDisplays();
}

void EleUIController::ExitGame() {
    ResetDisplays();
}

// A level may be left or restarted at any moment, with any of these half way through.
void EleUIController::ResetDisplays() {
    for (UIFlyManager* queue : {&equipFlyManager, &missionFlyManager, &dataFlyManager}) queue->Clear();
    // Booster effects are found by searching under the cell space, so one that is parented
    // elsewhere would not be finished here.
    for (EquipUseEffect* booster : squareSpace->AllInChildren<EquipUseEffect>()) booster->Finish();
    EffectManager::Instance().ClearPlaying();
    eleTextEffect->Reset();
    nomatch->SetActive(false);
    preMissionAniamtion->Reset();
    mieSheepAnimation->Init();
    missionAnimation->Reset();
    lastTip->Reset();

    targetScore->SetActive(false);
    for (const Ref<UIMissionView>& view : m_MisIcon) {
        // kNoGoal makes UpdateMissionUI pass over the view and keeps FindGoalView from matching it
        // to a goal of the last level.
        view->Init(UIMissionView::kNoGoal, 0);
        view->Object().SetActive(false);
    }
}

// ShowGoals has to come before UpdateMissionUI, which looks up counts by the goal type that
// ShowGoals stores in the views. The updates at the end fill in the numbers, so the HUD is right
// before the first move.
void EleUIController::ShowLevel() {
    const LevelData& level = LevelData::Instance();
    ShowGoals();
    levelLable->SetText(LevelTitle());
    scoreBar_->ShowLevel();
    copyType->SetKey(level.IsTimed() ? "L_1039" : "L_1040");

    UpdateScoreUI();
    UpdateMoveStepUI();
    UpdateEquipNumUI();
    UpdateMissionUI();
    UpdateDataUI();
}

void EleUIController::ShowGoals() {
    const std::vector<ShownGoal> goals = ShownGoals();
    // Goals beyond the number of views are logged and get no icon; the loop below runs over the
    // views, not the goals, so it stays in range.
    if (goals.size() > m_MisIcon.size()) SystemConfig::LogError("do not have space view");
    for (size_t i = 0; i < m_MisIcon.size(); ++i) {
        // Spare views are given kNoGoal as well as being hidden, since the lookups go by m_ntype
        // and do not check whether a view is active.
        const ShownGoal goal = i < goals.size() ? goals[i] : ShownGoal{UIMissionView::kNoGoal, 0, ""};
        m_MisIcon[i]->Object().SetActive(i < goals.size());
        m_MisIcon[i]->Init(goal.type, goal.required);
        m_MisIcon[i]->m_sprite->SetSprite(goal.sprite);
    }
    const int requiredScore = LevelData::Instance().requestScore;
    targetScore->SetActive(requiredScore > 0);
    targetScore->Child("Score").Get<Label>().SetText(std::to_string(requiredScore));

    // The required score takes a cell of its own. Two goals and a score make three cells of about
    // 133; four goals and a score make five of 80; a single goal still gets 133, because the
    // divisor never drops below kFewestGoalCells.
    const size_t shown = goals.size() + (requiredScore > 0 ? 1 : 0);
    goalGrid_->cellSize.x = kGoalRowWidth / static_cast<float>(std::max(shown, kFewestGoalCells));
    goalGrid_->Reposition();
}

void EleUIController::UpdateMoveStepUI() {
    // limitAmount holds what is left of the level's limit, moves or seconds alike; ShowLevel picks
    // the caption that tells which.
    ShowNumber(*moveNumber, MissionManager::Instance().limitAmount);
}

// The bar is given the points on every call, while the label is touched only when its number
// changes.
void EleUIController::UpdateScoreUI() {
    const int points = MissionManager::Instance().completedScore;
    scoreBar_->ShowScore(points);
    ShowNumber(*score, points);
}

void EleUIController::UpdateMissionUI() {
    // Goes by the views rather than by the board's goals, so a goal without an icon is skipped
    // silently. A view whose goal the board does not know gives a warning, and the remaining views
    // are still updated.
    for (const Ref<UIMissionView>& view : m_MisIcon) {
        if (view->m_ntype == UIMissionView::kNoGoal) continue;
        if (const Mission* collected = MissionManager::Instance().GetMissionByID(view->m_ntype)) {
            view->SetScore(collected->amount);
        } else {
            Log::Warning("mission error");
        }
    }
}

void EleUIController::UpdateEquipNumUI() {
    equipController->UpdateEquipNumUI();
}

void EleUIController::UpdateDataUI() {
    ShowNumber(*goldNumber, EliminatePlayer::Current().getGoldNum);
}

// The first view with the type wins, so if two views had the same goal type, icons would fly to
// the earlier one.
UIMissionView* EleUIController::FindGoalView(int goalType) const {
    for (const Ref<UIMissionView>& view : m_MisIcon) {
        if (view->m_ntype == goalType) return view.Get();
    }
    return nullptr;
}

SceneObject* EleUIController::GetMissionIcon(int goalType) const {
    const UIMissionView* view = FindGoalView(goalType);
    return view ? &view->Object() : nullptr;
}

// Measures the sprite, not the whole view, so that a flying icon lands on the picture rather than
// at the view's origin. Zero is also a real position; a caller that must tell a missing icon apart
// can test GetMissionIcon for null.
Vec2 EleUIController::GetMissionIconWolrdPos(int goalType) const {
    const UIMissionView* view = FindGoalView(goalType);
    return view ? view->m_sprite->Object().WorldPosition() : Vec2(0, 0);
}

SceneObject* EleUIController::FirstGoalIcon() {
    // The template must supply at least one view, since front() on an empty vector is undefined.
    // The first slot is returned even while it is hidden.
    return &m_MisIcon.front()->Object();
}

void EleUIController::OnPause() {
    pauseBtnAnimation->Play("PauseMove");
    PageManager::Instance().OpenPage("PauseController", "");
}

}  // namespace lumaloo
