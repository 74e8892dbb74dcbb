/*
 * Shows a level's goals, limit and best stars before it is played, and starts it. DoOpen refills
 * the page from the table row of the selected level and begins loading its grid. A tap on the
 * start button goes to OnEnsureBtn, which asks FirstClosedGate and either opens the page or box
 * for that gate or runs StartLevel. That routine takes the stamina, flies its icon while
 * LoadResource fills the pools, and then hands over to the game scene. animtioning_ spans this
 * time and locks both the start and the close button.
 */
#include "level/entry/pre_level_page.hpp"

#include "engine/core/log.hpp"
#include "engine/files/preferences.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/effects/tween_handler.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/boosters/booster_tutorial.hpp"
#include "level/entry/board_preload.hpp"
#include "level/entry/level_gates.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/hud/goal_view.hpp"
#include "level/map/stamina_display.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {
namespace {

constexpr int kGoalSlots = 4;
constexpr float kFlightSeconds = 1;
// Longer than the flight by 0.1 seconds, so the icon has landed before PowerFlyCallBack removes
// it.
constexpr double kStartDelaySeconds = 1.1;
constexpr std::string_view kOpenedBeforeKey = "CopyBeforeController";

}  // namespace

void CopyBeforeController::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("level", level_);
    bind.Field("startButton", startButton_);
    bind.Field("power", power_);
    bind.Field("m_MisIcon", m_MisIcon);
    bind.Field("stars", stars_);
    bind.Field("targetScore", targetScore_);
    bind.Field("targetReq", targetReq_);
    bind.Field("targetTFMove", targetTFMove_);
    bind.Field("limitIcon", limitIcon_);
    bind.Field("limit", limit_);
    bind.Handler("OnEnsureBtn", this, &CopyBeforeController::OnEnsureBtn);
    bind.Handler("OnCloseBtn", this, &CopyBeforeController::OnCloseBtn);

    // The head starts are not for sale, so the template does not show them.
    bind.OptionalField("selectedEquips", selectedEquips_);
    for (const std::string_view purchase : {"BuySpecitalEquip", "BuyAddThreeStepEquip", "BuyMiracleEquip"})
        bind.Handler(purchase, [](SceneObject&) {});
}

void CopyBeforeController::DoOpen() {
    // A start may have been cut short by the page being closed from outside.
    PowerFlyCallBack();
    // After a start that was cut short, animtioning_ would still be true and both buttons would
    // stay dead.
    animtioning_ = loadCompleted_ = false;

    const int level = LocalDataBase::Instance().GetSelectCopyLevel();
    const LevelRow& row = Required(TableManager::GetCopydetailByID(level));
    level_->SetText(TextOf("entry.level", {std::to_string(level)}));
    for (const Ref<Toggle>& item : selectedEquips_) item->SetValue(false);

    const bool hasGoals = CopyMode(row.CopyMode()) == CopyMode::ElE;
    targetReq_->SetActive(hasGoals);
    targetScore_->SetActive(hasGoals && row.ScoreRequest() > 0);
    targetTFMove_->SetActive(!hasGoals);
    if (hasGoals) {
        ShowGoals(row);
    } else {
        ShowDefendedUnit(row);
    }
    ShowLimit(row);
    SetStart(level);
    StartRoutine(LoadMapData(row.MapName(), row.GuildEleData()));
    GuideToStart();
}

void CopyBeforeController::ShowGoals(const LevelRow& row) {
    // Counts the views in use, not the slots, so the goals close up: with goals in slots 0 and 2
    // only, views 0 and 1 show them. Goals beyond the number of views are logged and left out.
    size_t used = 0;
    for (int slot = 0; slot < kGoalSlots; ++slot) {
        const int goal = row.GetRequestMissionIDbyIndex(slot);
        if (goal == UIMissionView::kNoGoal) continue;
        if (used == m_MisIcon.size()) {
            Log::Error("do not have space view");
            break;
        }
        UIMissionView& view = *m_MisIcon[used++];
        view.Init(goal, row.GetRequestMissionNumbyIndex(slot));
        view.m_sprite->SetSprite(Required(TableManager::GetMissionByID(goal)).SpriteName());
        view.SetUIForBefore(CopyMode::ElE);
    }
    // The page can open again for a level with fewer goals, so views left over from before must be
    // hidden.
    for (size_t i = 0; i < m_MisIcon.size(); ++i) m_MisIcon[i]->Object().SetActive(i < used);
    targetScore_->Child("Score").Get<Label>().SetText(std::to_string(row.ScoreRequest()));
}

void CopyBeforeController::ShowDefendedUnit(const LevelRow& row) {
    // The picture takes two lookups: TFID gives the tour row, whose TFYinXiongSquareId gives the
    // square row with the sprite's name.
    const int hero = Required(TableManager::GetTourContentByID(row.TFID())).TFYinXiongSquareId();
    targetTFMove_->Child("icon").Get<Sprite>().SetSprite(
        Required(TableManager::GetSquareByID(hero)).SpriteName());
}

void CopyBeforeController::ShowLimit(const LevelRow& row) {
    const bool timed = CopyType(row.CopyType()) == CopyType::TimeLimit;
    limitIcon_->SetSprite(timed ? "clock" : "steps");
    // The same column holds seconds or moves, and CopyType decides which.
    limit_->SetText(TextOf(timed ? "entry.seconds" : "entry.moves", {std::to_string(row.MoveLimitedNum())}));
}

void CopyBeforeController::SetStart(int level) {
    const int best = LocalDataBase::GetCopyStar(level);
    // With a best of 2, the stars at 0 and 1 light up and the rest go dark.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->SetActive(i < best);
}

void CopyBeforeController::GuideToStart() {
    Preferences& preferences = Preferences::Instance();
    // An unset preference reads as -1, so the first opening gets the guide; later ones get it only
    // at kLevelPageOpened. The increment below then leaves that step, so the guide is not
    // repeated.
    if (preferences.GetInt(kOpenedBeforeKey, -1) == 1 &&
        !BoosterTutorial::IsAt(BoosterTutorial::kLevelPageOpened))
        return;
    preferences.SetInt(kOpenedBeforeKey, 1);
    LocalDataBase& save = LocalDataBase::Instance();
    ++save.equipbuy;
    save.equipWaitInput = 1;
    GuideManager::Instance().ShowForceGuide(*startButton_, true);
}

void CopyBeforeController::OnEnsureBtn() {
    GuideManager::Instance().HideGuide();
    // Once StartLevel has set the flag, a second tap ends here, so the stamina is not taken twice.
    if (animtioning_) return;
    const int level = LocalDataBase::Instance().GetSelectCopyLevel();
    switch (FirstClosedGate(level)) {
        case LevelGate::Group:
            return PageManager::Instance().OpenPage("SuperGiftPage", std::to_string(level));
        case LevelGate::Stamina: return OfferStamina();
        case LevelGate::Stars: return PageManager::Instance().OpenPage("EnoughPage");
        case LevelGate::None: StartRoutine(StartLevel());
    }
}

void CopyBeforeController::OnCloseBtn() {
    if (!animtioning_) Close();
}

// First comes the offer to share, whose OK only closes it; declining that brings the offer to buy.
void CopyBeforeController::OfferStamina() {
    BoxManager& boxes = BoxManager::Instance();
    boxes.ShowPowerShareMessage();
    boxes.buttonCancle->onClick.Connect(*this, [this](SceneObject&) { StartRoutine(YieldCancleShareBtn()); });
}

Task<> CopyBeforeController::YieldCancleShareBtn() {
    // Puts the second box into the next frame, after the click on the first has been dealt with.
    co_await NextFrame();
    BoxManager& boxes = BoxManager::Instance();
    boxes.ShowBuyPowerMessage();
    boxes.buttonOk->onClick.Connect([](SceneObject&) { BuyTimes(); });
}

void CopyBeforeController::BuyTimes() {
    PageManager::Instance().OpenPage("ShopController", "shopType=1");
}

Task<> CopyBeforeController::StartLevel() {
    LocalDataBase::Instance().DecreaseDataNum(DataType::power, LocalDataBase::costPower);
    animtioning_ = true;
    FlyStamina();
    // Loading runs beside the delay, and the start waits for both: 2 seconds of loading make it 2,
    // while 0.3 leave it at 1.1.
    const RoutineHandle loading = StartRoutine(LoadResource());
    co_await Seconds(kStartDelaySeconds);
    PowerFlyCallBack();
    co_await loading;

    animtioning_ = loadCompleted_ = false;
    PageManager::Instance().CloseAllPage();
    SoundEffect::Instance().PlaySound(SoundEffect::tiliHip);
    SceneManager::Instance().UIToGame();
}

void CopyBeforeController::FlyStamina() {
    const StaminaDisplay* display = Provided<StaminaDisplay>::Find();
    // Without a stamina display there is no flight; StartLevel goes on, and PowerFlyCallBack finds
    // nothing to remove.
    if (!display) return;
    const SceneObject& source = display->StaminaIcon();
    SceneObject& icon = Object().CreateChild("FlyingStamina");
    icon.size = source.size;
    icon.Add<Sprite>().SetSprite(source.Get<Sprite>().SpriteName());
    // World coordinates, because the display's icon and this copy need not share a parent.
    icon.SetWorldPosition(source.WorldPosition());
    TweenHandler::PlayToPos(icon, source.WorldPosition(), power_->WorldPosition(), kFlightSeconds, true);
    newPower_ = icon;
}

void CopyBeforeController::PowerFlyCallBack() {
    // Empties newPower_ as it destroys the icon, so a further call, such as the one in DoOpen,
    // does nothing.
    if (newPower_) std::exchange(newPower_, {})->Destroy();
}

Task<> CopyBeforeController::LoadResource() {
    LoadEffectsAndSounds();
    co_await LoadItemAndSquareWidgets();
    loadCompleted_ = true;
}

bool CopyBeforeController::LoadCompleted() const {
    // Two conditions, because LoadResource waits for the widget pools but only starts the loading
    // of the effects.
    return loadCompleted_ && EffectManager::Instance().LoadResouceCompleted();
}

void CopyBeforeController::OnPlayDone() {
    // The same amount as StartLevel takes, so it cancels that payment.
    LocalDataBase::Instance().AddDataNum(DataType::power, LocalDataBase::costPower);
}

}  // namespace lumaloo
