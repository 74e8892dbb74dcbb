/*
 * Keeps the main screen's counters current and opens pages from its buttons. The amounts are read
 * again from the local save and the coin ring on each frame, so code that changes them need not
 * tell this class. Drawing the stamina also makes it grow, because the same step ticks the stamina
 * clock, which has to be resumed from the save beforehand. Clicks run from a table of handler
 * names to the page manager, and once FollowPages has been called, that manager's signal slides
 * the bars away and back.
 */
#include "shell/main_screen/main_screen.hpp"

#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/text/dictionary.hpp"
#include "level/boosters/booster_tutorial.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/map/level_map.hpp"
#include "native/ads/welfare.hpp"
#include "native/bridge/platform.hpp"
#include "shell/rewards/spinning_ring.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {
namespace {

// One button that does nothing but open a page. The views must point at text that lives as long as
// the program, since the handlers read them at each click. Empty options are passed on as an empty
// string.
struct PageButton {
    std::string_view handler;
    std::string_view page;
    std::string_view options = {};
    bool hidesGuide = false;
};

// The bound handlers keep references to these rows, so the table must stay in static storage. Rows
// may share a page and differ in options: three of them open ShopController, each with another
// shopType.
constexpr PageButton kPageButtons[] = {
    {"OnTiliBtn", "ShopController", "shopType=1"},
    {"OnShopBtn", "ShopController", "shopType=0", true},
    {"OnLibaoBtn", "ShopController", "shopType=3"},
    {"OnBagBtn", "BagListController", "", true},
    {"OnSettingBtn", "SettingController"},
    {"OnXingXing", "CopyAllStarPage"},
    {"OnZhuanshiBtn", "HongbaoChangeController"},
    {"OnZhuanpanBtn", "ZhuanPanController"},
    {"OnSignBtn", "SignWeekController"},
    {"OnHongBaoOpen", "TiXianController"},
    {"OnHongBaoReceive", "HongbaoReceiveController"},
    {"OnTiXianOpen", "WoDeController"},
};

constexpr int kVideoDiamonds = 5;

void ShowAmount(Label& label, DataType type) {
    label.SetText(std::to_string(LocalDataBase::Instance().GetDataNum(type)));
}

}  // namespace

// Lent from construction on, so that others can ask for the stamina icon and the seconds to the
// next point through the StaminaDisplay interface, without knowing this class.
InfoController::InfoController() {
    Provided<StaminaDisplay>::Lend(*this);
}

void InfoController::Bind(Binder& bind) {
    bind.Field("topTween", topTween_);
    bind.Field("bottomTween", bottomTween_);
    bind.Field("sideTweens", sideTweens_);
    bind.Field("power", power_);
    bind.Field("zhuanshi", zhuanshi_);
    bind.Field("hongbao", hongbao_);
    bind.Field("hongbaoUI", hongbaoUI_);
    bind.Field("remainedTime", remainedTime_);
    bind.Field("countdownPlate", countdownPlate_);
    bind.Field("resetObj", resetObj_);
    bind.Field("unlockObj", unlockObj_);
    BindPageButtons(bind);
    bind.Handler("OnGuanggao", this, &InfoController::OnGuanggao);
    // The map is looked up at the click and not here, so it need not exist yet when the HUD is
    // bound.
    bind.Handler("UnLockedcopy", [](SceneObject&) { MapController::Instance().UnlockedCopy(); });
    bind.Handler("ResetCopy", [](SceneObject&) { MapController::Instance().ResetCopy(); });
    bind.Handler("OnClickBg", [this](SceneObject&) { ShowTestButtons(false); });
}

void InfoController::BindPageButtons(Binder& bind) {
    for (const PageButton& button : kPageButtons) {
        // The captured reference is to the table row itself, not to a copy in the loop, and so it
        // outlives this method.
        bind.Handler(button.handler, [&button](SceneObject&) {
            if (button.hidesGuide) GuideManager::Instance().HideGuide();
            PageManager::Instance().OpenPage(button.page, std::string(button.options));
        });
    }
}

void InfoController::OnCreate() {
    if (OnAndroid()) Log::Instance().enabled = false;
}

void InfoController::OnFirstFrame() {
    // Must come before the first OnFrame: the clock's tick measures from the start time that is
    // read here, and would otherwise credit stamina from an unset one.
    staminaClock_.Resume();
    // Only the exact text "open" shows the buttons.
    ShowTestButtons(DictTool::GetText("gm_fun") == "open");
    // A task, since a level may be started before the login has finished.
    StartTask(SetLoginFinishedComplete());
    // Fills the labels at once; the zero does no harm, as OnFrame ignores its argument.
    OnFrame(0);
}

void InfoController::OnFrame(float /*deltaSeconds*/) {
    ShowStamina();
    ShowAmount(*zhuanshi_, DataType::zhuanshi);
    ShowCoins();
    BoosterTutorial::Pass(BoosterTutorial::kPointAtShop);
    BoosterTutorial::Pass(BoosterTutorial::kPointAtBag);
}

void InfoController::ShowStamina() {
    const bool growing = LocalDataBase::Instance().GetDataNum(DataType::power) < LocalDataBase::maxPower;
    // Ticked at full stamina too, because that is what moves the start of the count along. The
    // result is kept for SecondsToNextPoint.
    remainedTimeSpan_ = staminaClock_.Tick();
    remainedTime_->SetText(growing ? CountdownText("L_1003", remainedTimeSpan_) : "");
    countdownPlate_->SetActive(growing);
    // Comes after the tick, so points credited in this frame are already in the number.
    ShowAmount(*power_, DataType::power);
}

void InfoController::ShowCoins() {
    const ZQQHongBaoScript& ring = ZQQHongBaoScript::Instance();
    if (!ring.isHongBao) return hongbaoUI_->SetActive(false);
    hongbao_->SetText(std::to_string(ring.hongbaoValue));
}

// Holds the report to the ring back until the ring has started and the day count request has
// returned. The ring is looked up again after the waits and not kept across them.
Task<> InfoController::SetLoginFinishedComplete() {
    co_await Until([] { return ZQQHongBaoScript::Instance().isStartHbZqq; });
    co_await GameData::UpdateDayCount();
    ZQQHongBaoScript::Instance().SetLoginFinishedComplete();
}

void InfoController::FollowPages(PageManager& pages) {
    // The end of each tween is its place on the screen. Starting there gives the first reverse run
    // the whole way to go.
    for (Tween* bar : Bars()) bar->JumpTo(1);
    pages.onMainScreenCovered.Connect(*this, [this](bool covered) {
        for (Tween* bar : Bars()) covered ? bar->PlayReverse() : bar->PlayForward();
    });
}

// Built afresh for each use, so no second list has to be kept in step with the bound fields.
std::vector<Tween*> InfoController::Bars() const {
    std::vector<Tween*> bars = {topTween_.Get(), bottomTween_.Get()};
    for (const Ref<TweenPosition>& side : sideTweens_) bars.push_back(side.Get());
    return bars;
}

void InfoController::SetTiXianShow() {
    const Maybe<ChannelInfo>& channel = GameData::Instance().chanelInfo;
    if (!channel) return;
    // The entry is two objects found by their scene paths, so renaming them in the scene means
    // changing these too.
    for (const std::string_view path : {"Top/TopTweenPosition/hongbao", "Top/TopTweenPosition/Label"})
        Object().Child(path).SetActive(channel->is_tixian_switch != 0);
}

void InfoController::OnGuanggao() {
    BoxManager::Instance().CreatOneButtonBox("广告福利", "观看完整广告可获取50钻石", Welfare::PlayVideo);
}

void InfoController::OnPlayDone() {
    LocalDataBase::Instance().AddDataNum(DataType::zhuanshi, kVideoDiamonds);
    BoxManager::Instance().ShowPopupMessage("获得5点钻石");
}

// Both buttons go together. The dictionary decides at the first frame, and a click on the
// background hides them from then on.
void InfoController::ShowTestButtons(bool shown) {
    resetObj_->SetActive(shown);
    unlockObj_->SetActive(shown);
}

// Found as a sibling of the stamina label, so the label and the object named "icon" must share a
// parent in the scene.
SceneObject& InfoController::StaminaIcon() const {
    return power_->Object().Parent()->Child("icon");
}

}  // namespace lumaloo
