/*
 * Pays the winnings of a level once, shows the stars, and sends the player on. DoOpen pays and
 * starts the star tweens; each landing star calls OnFinishStayStar, which plays a burst, and each
 * finished burst is counted in EffectEnd until the guide may appear. The flag equipGuide is
 * decided together with the payment and read again on leaving, where it replaces the automatic
 * opening of the next level by the booster tutorial.
 */
#include "level/results/victory_page.hpp"

#include "api/calls/activity.hpp"
#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "engine/core/browser.hpp"
#include "engine/core/log.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/effects/effect_particle.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/results/level_exits.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {
namespace {

/// Kept in the page's options, so that it is still known when the page comes back from under another.
constexpr std::string_view kPaidOption = "paid";

struct Winnings {
    int coins;
    int stamina;
    int diamonds;
};

// Coins and stamina add the result's reward to what was collected in play, while diamonds come
// from play alone. The stamina reward is the same number that DoOpen shows as stars: 2 points
// collected and 3 stars make 5.
Winnings WinningsOfLevel() {
    const EliminatePlayer& player = EliminatePlayer::Current();
    const MissionManager& missions = MissionManager::Instance();
    return {.coins = player.getGoldNum + missions.GetResultGoldNum(),
            .stamina = player.getPower + missions.GetResultStart(),
            .diamonds = player.getZhuanshiNum};
}

void Pay(const Winnings& winnings) {
    LocalDataBase& save = LocalDataBase::Instance();
    save.AddDataNum(DataType::jinbi, winnings.coins);
    save.AddDataNum(DataType::power, winnings.stamina);
    save.AddDataNum(DataType::zhuanshi, winnings.diamonds);
}

// Not limited to the levels that exist: after the last one it is LevelCount() + 1, which is how
// OnNextBtn recognises the end.
int NextLevel() {
    return LevelData::Instance().currentLevel + 1;
}

/// Once on a device, before the level that teaches boosters, gives what that lesson needs.
bool PrepareBoosterLesson() {
    constexpr std::string_view kPreparedKey = "EquipGuild";
    constexpr int kBoosterLesson = 6;
    constexpr int kLessonDiamonds = 40;
    // The lesson belongs to the level after the one just won. Without a table row for that level
    // there is nothing to prepare, and the key stays unset.
    const Tab_Copydetail* next = TableManager::GetCopydetailByID(NextLevel());
    if (!next || next->GuildLevel() != kBoosterLesson || Preferences::Instance().GetInt(kPreparedKey) == 1)
        return false;
    Preferences::Instance().SetInt(kPreparedKey, 1);

    LocalDataBase& save = LocalDataBase::Instance();
    // Adds the full amount instead of filling up to it: 39 diamonds become 79, while 40 stay 40.
    if (save.GetDataNum(DataType::zhuanshi) < kLessonDiamonds)
        save.AddDataNum(DataType::zhuanshi, kLessonDiamonds);
    for (const auto booster : {EquipEnumID::BomEffect, EquipEnumID::Hammer, EquipEnumID::RowColEliminate}) {
        // Only a booster that the player lacks is given, so an existing stock is left alone.
        if (save.GetEquipNum(booster) <= 0) save.AddEquipNum(booster, 1);
    }
    return true;
}

}  // namespace

void VictoryController::Bind(Binder& bind) {
    ResultPage::Bind(bind);
    bind.Field("stars", stars);
    bind.Field("jinbiValue", jinbiValue);
    bind.Field("powerValue", powerValue);
    bind.Field("nextLevelBtn", nextLevelBtn);
    bind.Handler("OnNextBtn", this, &VictoryController::OnNextBtn);
    bind.Handler("OnHomeBtn", this, &VictoryController::OnHomeBtn);
    bind.Handler("OnContinueBtn", this, &VictoryController::OnContinueBtn);
    bind.Handler("ShareBtn", this, &VictoryController::ShareBtn);
    bind.Handler("OnFinishStayStar", this, &VictoryController::OnFinishStayStar);
}

void VictoryController::OnCreate() {
    // Made once and used as a pattern: ShowStars loads its resource, and each star plays a
    // duplicate.
    particle = std::make_shared<EffectParticle>(&Object(), "xingxingtexiao");
    particle->durationTime = 0.5f;
    particle->delaydestroyTime = 0.51f;
}

void VictoryController::DoOpen() {
    // Worked out on every opening, because the labels need the amounts even when they have been
    // paid before.
    const Winnings winnings = WinningsOfLevel();
    if (!options.Text(kPaidOption)) {
        // Marked before the payment, so a second opening with the same options skips both the
        // payment and the lesson's gifts.
        options.Set(kPaidOption, "1");
        Pay(winnings);
        equipGuide = PrepareBoosterLesson();
    }
    ShowStars(MissionManager::Instance().GetResultStart());
    ShowLevelAndScore();
    jinbiValue->SetText(std::to_string(winnings.coins));
    powerValue->SetText(std::to_string(winnings.stamina));
}

void VictoryController::DoClose() {
    // Set on closing rather than in a button's handler, so it holds for every way out of the page.
    LevelData::Instance().WinGameToUI = true;
}

// The stars land one after another by the delays of their tweens.
void VictoryController::ShowStars(int won) {
    particle->LoadResource();
    // The count starts over with the stars, or bursts from an earlier showing would be added to
    // the new ones.
    currentPat = 0;
    for (int i = 0; i < std::ssize(stars); ++i) {
        // Needed when the page is shown again, since OnFinishStayStar hid the empty star under
        // each won one. With 2 stars won, the first two get "hover" and replay their tween, and
        // the third stays empty.
        stars[i]->Child("normal").SetActive(true);
        SceneObject& hover = stars[i]->Child("hover");
        hover.SetActive(i < won);
        if (i < won) hover.Get<TweenScale>().Restart();
    }
}

void VictoryController::OnFinishStayStar(SceneObject& hover) {
    hover.Parent()->Child("normal").SetActive(false);
    // Each star gets its own copy, so bursts that overlap don't share one effect or its end
    // callback.
    const Effect burst = particle->Duplicate();
    burst->EffectEnd = [page = Ref(this)](auto&&...) {
        if (page) page->EffectEnd();
    };
    SoundEffect::Instance().PlaySound(SoundEffect::missionCompletedEffect);
    burst->PlayAt(hover);
}

void VictoryController::EffectEnd() {
    // A burst can outlast the page, so the guide is shown only while the page is still open.
    if (++currentPat == stars.size() && IsOpen()) GuideOnceTo(*nextLevelBtn);
}

void VictoryController::OnNextBtn() {
    GuideManager::Instance().HideGuide();
    const bool allLevelsWon = NextLevel() > LocalDataBase::LevelCount();
    // The next level does not open by itself when there is none, or when the booster tutorial has
    // to start first.
    LevelData::Instance().AutoOpenNextLevel = !allLevelsWon && !equipGuide;
    GoOn(allLevelsWon);
}

void VictoryController::OnHomeBtn() {
    // LevelData is shared and may still hold true from an earlier win, so the flag is cleared
    // explicitly.
    LevelData::Instance().AutoOpenNextLevel = false;
    GoOn(false);
}

void VictoryController::GoOn(bool allLevelsWon) {
    LocalDataBase& save = LocalDataBase::Instance();
    // Chosen before leaving, so the new selection is already in place when the return to the map
    // begins.
    save.SetSelectCopyLevel(NextLevel());
    LeaveLevel(*this, allLevelsWon);
    // Leaving a level ends any tutorial, so the next one starts only now.
    if (!equipGuide) return;
    save.equipGuild = true;
    save.equipbuy = save.equipWaitInput = 1;
}

void VictoryController::OnContinueBtn() {
    ReplayLevel(*this);
}

Task<> VictoryController::ShareBtn() {
    Log::Debug("调用跨平台的分享能力");
    // The link is fetched on the first use and then kept in the page. If it is still empty after
    // the wait, sharing ends without a message.
    if (shareUrl.empty()) shareUrl = co_await HttpHelper::GetShareLink();
    if (shareUrl.empty()) co_return;
    if (OnAndroid()) AndroidVantorTools::Instance().ShareLinkOnClick(shareUrl);
    if (InEditor()) Browser::OpenURL(shareUrl);
}

void VictoryController::OnPlayDone() {
    LocalDataBase::Instance().AddDataNum(DataType::power, 1);
}

}  // namespace lumaloo
