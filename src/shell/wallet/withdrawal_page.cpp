/*
 * Runs the withdrawal page as a cycle: Show fetches the account and the options, fills the page
 * and sets isInit, and an answered withdrawal or an attempted conversion leads back to Show. The
 * three buttons that can be greyed go through AcceptPress first, which tests isInit. Balances are
 * read from the shared held records, not kept in the page.
 */
#include "shell/wallet/withdrawal_page.hpp"

#include "api/calls/coins.hpp"
#include "api/calls/withdrawal.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "native/ads/display_ads.hpp"
#include "shell/wallet/held_records.hpp"
#include "shell/wallet/money.hpp"
#include "shell/wallet/sub_panel.hpp"
#include "ui/widgets/grey_out.hpp"

namespace lumaloo {
namespace {

constexpr float kGreySeconds = 3;
constexpr int kConversionStepCoins = 1000;

}  // namespace

void TiXianController::Bind(Binder& bind) {
    WalletPage::Bind(bind);
    bind.Field("tiXianBtn", tiXianBtn_);
    bind.Field("jbzhBtn", jbzhBtn_);
    bind.Field("refreshDjBtn", refreshDjBtn_);
    bind.Handler("TiXianOnClick", this, &TiXianController::TiXianOnClick);
    bind.Handler("YuErZhuanHuan", this, &TiXianController::YuErZhuanHuan);
    bind.Handler("RefreshDanJuOnClick", this, &TiXianController::RefreshDanJuOnClick);
    bind.Handler("FenShenBindOnClick", this, &TiXianController::FenShenBindOnClick);
}

void TiXianController::OnEnable() {
    EventMsgMgr::RegisterEvent(MessageKey::kTiXianRefresh, {this, &TiXianController::TiXianRefreshCallBack});
}

void TiXianController::OnDisable() {
    // Removes the same pair of object and method that OnEnable registered.
    EventMsgMgr::RemoveEvent(MessageKey::kTiXianRefresh, {this, &TiXianController::TiXianRefreshCallBack});
}

Task<> TiXianController::Show(bool isRefreshBtn) {
    isInit = false;
    co_await RefreshAccount();
    co_await HttpHelper::GetTixianConfigList();
    // Leaves with isInit still false, so the buttons keep asking the player to wait.
    if (!HoldsWithdrawalOptions() || !HeldLogin() || !HeldWallet()) co_return;

    Amounts().Fill();
    Amounts().ChooseFirst();
    SetLabelAt(Object(), "TiXianPanel/hbValueLabel2", CoinsWithWorthText(HeldLogin()->coin));
    SetLabelAt(Object(), "TiXianPanel/keTiXianHbValue", WithdrawableText(*HeldWallet()));
    SceneObject& orders = Orders().Object();
    // A panel that is already active is told to show its orders; a hidden one is just activated.
    orders.Active() ? Orders().Show(false) : orders.SetActive(true);

    isInit = true;
    // A page that was closed meanwhile must not take away the feed of the page beneath.
    if (IsOpen()) CSJSDK_NativeAd::Instance().Close();
    if (!isRefreshBtn) co_return;
    for (const Ref<Button>& button : {tiXianBtn_, refreshDjBtn_, jbzhBtn_}) button->SetInteractable(true);
}

Task<> TiXianController::RefreshPlayerInfo() {
    const Maybe<S_UserInfoExtends> answer = co_await QueryWallet();
    if (!answer || !answer->data || !HeldLogin()) co_return;
    UserData& login = *GameData::Instance().s_AutoLogin->data;
    login.coin = answer->data->coin;
    login.money = answer->data->money;
    co_await Show(false);
}

bool TiXianController::AcceptPress(const Ref<Button>& button) {
    // Greying comes before the readiness check, so a press on an unready page also costs the three
    // seconds.
    StartRoutine(CoGrayForSeconds(button, kGreySeconds));
    return RequireReady();
}

Task<> TiXianController::TiXianOnClick() {
    if (!AcceptPress(tiXianBtn_)) co_return;
    const std::optional<int> choice = RequireChoice();
    if (!choice) co_return;
    // An amount that does not parse ends the press without a message.
    const std::optional<double> amountYuan = ParseDouble(HeldWithdrawalOptions()[*choice].money);
    if (!amountYuan) co_return;
    if (!HeldWallet() || !Covers(*HeldWallet(), *amountYuan))
        co_return BoxManager::Instance().ShowPopupMessage("余额不足！");
    if (co_await Withdraw(*choice)) co_await Show(false);
}

Task<> TiXianController::YuErZhuanHuan() {
    const int coins = HeldLogin() ? HeldLogin()->coin : 0;
    // The left side runs first, so the button greys even with too few coins, and an unready page
    // gives one complaint, not two.
    if (!AcceptPress(jbzhBtn_) || !RequireConvertible(coins)) co_return;
    // Rounds down to whole thousands: 12345 coins send 12345 - 345 = 12000. The least amount,
    // 5000, is itself a multiple, so rounding never falls below it.
    const Maybe<S_Corvel_Base> answer =
        co_await HttpHelper::YuErZhuanHuan(coins - coins % kConversionStepCoins);
    BoxManager::Instance().ShowPopupMessage(answer && answer->code == kAnswerSuccess ? "转换成功"
                                                                                     : "转换失败");
    co_await Show(false);
}

void TiXianController::RefreshDanJuOnClick() {
    if (AcceptPress(refreshDjBtn_)) Orders().Show(true);
}

}  // namespace lumaloo
