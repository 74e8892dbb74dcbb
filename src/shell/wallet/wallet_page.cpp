/*
 * Carries out the steps that the wallet pages share: checks that complain to the player, the
 * withdrawal and conversion calls, and the fetching of the account. The checks come before a call,
 * and the call's bool tells the handler whether to reload. Withdraw and ConvertAllCoins show their
 * verdict themselves.
 */
#include "shell/wallet/wallet_page.hpp"

#include "api/calls/coins.hpp"
#include "api/calls/withdrawal.hpp"
#include "api/endpoint.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "net/transport/query_string.hpp"
#include "net/transport/senders.hpp"
#include "shell/wallet/held_records.hpp"

namespace lumaloo {
namespace {

constexpr int kLeastConvertibleCoins = 5000;

// Hands the condition back, so that a caller can complain and branch in one expression.
bool Require(bool holds, std::string complaint) {
    if (!holds) BoxManager::Instance().ShowPopupMessage(std::move(complaint));
    return holds;
}

Task<Maybe<S_UserInfoExtends>> AskWallet() {
    const std::string query = ObjectExtensions::ToFullQueryString(C_Corvel_Base{});
    const auto answer = ReadRecord<S_UserInfoExtends>(
        co_await HttpHelper::DoPostCorvelHasToken("prv/userInfoExtends", query));
    co_return answer->code == kAnswerSuccess ? answer : std::nullopt;
}

}  // namespace

void WalletPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Handler("TiXianJiLuOnClick", this, &WalletPage::TiXianJiLuOnClick);
    bind.Handler("CloseTiXianJiLu", this, &WalletPage::CloseTiXianJiLu);
    bind.Handler("ShuoMingOnClick", this, &WalletPage::ShuoMingOnClick);
    bind.Handler("CloseShuoMing", this, &WalletPage::CloseShuoMing);
    bind.Handler("LianXiKeFuOnClick", this, &WalletPage::LianXiKeFuOnClick);
    // A template may name these, and they have no action.
    for (const char* name : {"ShareBtn", "LingJiangOnClick", "OnPlayDone", "SetDanJuInfos"})
        bind.Handler(name, [](SceneObject&) {});
}

void WalletPage::Close() {
    // Cleared first, so that a press from here on fails RequireReady until the page is filled
    // again.
    isInit = false;
    Page::Close();
}

bool WalletPage::RequireReady() const {
    return Require(isInit, "请等待页面加载完成！");
}

std::optional<int> WalletPage::RequireChoice(size_t slotCount) const {
    const std::optional<int> choice = Amounts().Choice(slotCount);
    Require(choice.has_value(), "请选择提现金额！");
    return choice;
}

bool WalletPage::RequireConvertible(int coins) {
    return Require(coins >= kLeastConvertibleCoins, "大于等于5000金币才能转换！");
}

Task<bool> WalletPage::Withdraw(int optionIndex) {
    const Maybe<S_CommonData> answer = co_await HttpHelper::WeiXinTiXianEncry(optionIndex);
    if (!answer) co_return false;
    BoxManager::Instance().ShowPopupMessage(answer->code == kAnswerSuccess ? "提现成功！" : answer->msg);
    // Runs after a refusal too, since only a missing answer returns earlier.
    Amounts().RefreshIfSelfFilling();
    co_return true;
}

Task<bool> WalletPage::ConvertAllCoins() {
    // A wallet that is not held counts as 0 coins and gets the same complaint; 4999 is refused and
    // 5000 passes.
    if (!RequireConvertible(HeldWallet() ? HeldWallet()->coin : 0)) co_return false;
    const Maybe<S_CommonData> answer = co_await HttpHelper::YuErZhuanHuanEncry();
    // Success is judged by the data, not the code: an answer without data shows the server's own
    // message.
    BoxManager::Instance().ShowPopupMessage(!answer                 ? "转换失败"
                                            : answer->data.IsNull() ? answer->msg
                                                                    : "余额转换成功，可以提现了！");
    // True even when no answer came, so the caller reloads after any attempt.
    co_return true;
}

Task<> WalletPage::RefreshAccount() {
    try {
        co_await GameData::SetUserInfos();
    } catch (const MissingError& error) {
        // A MissingError ends here, so callers go on and must check the held records themselves.
        Log::Warning("The account was not refreshed: {}", error.what());
    }
}

Task<Maybe<S_UserInfoExtends>> WalletPage::QueryWallet() {
    return HttpHelper::OrFailure(AskWallet());
}

}  // namespace lumaloo
