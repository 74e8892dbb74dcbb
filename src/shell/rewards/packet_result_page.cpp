/*
 * Shows the outcome of a red-packet video and, in the pool edition, first settles it with the
 * server. DoOpen goes by the edition: the video edition only displays the amount from the options,
 * while the pool edition runs SettlePool, which either pays out through CreditFromPool or keeps
 * saving and goes back to the red-packet page. ShowLines hides both the cheer and the regret, so
 * it has to run before ShowAmount, which only switches the cheer on.
 */
#include "shell/rewards/packet_result_page.hpp"

#include <algorithm>

#include "api/calls/coins.hpp"
#include "api/endpoint.hpp"
#include "api/requests/coins.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "shell/rewards/packet_edition.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

// The values of "videopointP". Any other means "keep saving".
constexpr int kBigPacket = 1;
constexpr int kSmallPacket = 2;

/// Whether the server has moved the coins from the pool to the wallet.
Task<bool> CreditFromPool(int kind, int coins) {
    const std::optional<int> group = PacketGroupCode();
    // Without a group nothing is sent, and the GetAddCoin request below is made only after this
    // one has succeeded.
    if (!group || !co_await HttpHelper::GetAddUserCoin(std::to_string(*group), coins)) co_return false;
    const bool credited =
        co_await HttpHelper::GetAddCoin(coins, kind == kBigPacket ? "锦鲤大包" : "小额领取");
    // Sent for the big packet only. Its outcome does not change the result, which is already
    // settled by GetAddCoin.
    if (kind == kBigPacket) co_await HttpHelper::GetPoolbehaviour(kind, *group);
    co_return credited;
}

}  // namespace

Task<Maybe<S_JiLiShiPinReward>> HongbaoReceiveController::GetAddUserCoin() {
    return HttpHelper::OrFailure(
        HttpHelper::Call<S_JiLiShiPinReward>({"Advertising", "addUserCoin"}, AddUserCoin{}));
}

void HongbaoReceiveController::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("superhbValue", superhbValue_);
    bind.Field("hbValue", hbValue_);
    bind.Field("cheer", cheer_);
    bind.Field("regret", regret_);
    bind.Field("paidNote", paidNote_);
    bind.Handler("OnCloseNoDelay", [this](SceneObject&) { OnClose(nullptr); });
}

// A null `back` closes the page unconditionally; any other object closes it only if it is a close
// button.
void HongbaoReceiveController::OnClose(SceneObject* back) {
    if (!back || IsCloseButton(*back)) Close();
}

void HongbaoReceiveController::DoOpen() {
    // Reset on every opening, so that the point of an earlier video does not linger;
    // ShowVideoReward alone sets it again.
    videoPoint_ = 0;
    switch (CurrentPacketEdition()) {
        case PacketEdition::Idle: break;
        case PacketEdition::Video: ShowVideoReward(); break;
        case PacketEdition::Pool: StartTask(SettlePool()); break;
    }
}

void HongbaoReceiveController::ShowVideoReward() {
    ShowLines("", "");
    if (!AreIntegers({"VideoCash", "VideoReward", "VideoPoint"})) return ShowFailure();
    videoPoint_ = options.Int("VideoPoint").value_or(0);
    superhbValue_->SetText(TextOf("packet.won"));
    // An absent reward passes the check above and shows as "+0", with the paid note hidden.
    ShowAmount(options.Int("VideoReward").value_or(0));
}

Task<> HongbaoReceiveController::SettlePool() {
    ShowLines("", "");
    // An option that is present but no integer ends the settlement before any request is sent,
    // with both lines left blank.
    if (!AreIntegers({"VideoCash", "videopointP", "VideoReward", "superReward"})) co_return;
    // An absent kind becomes 0, which is neither packet and therefore means "keep saving".
    const int kind = options.Int("videopointP").value_or(0);
    const int coins = options.Int("VideoCash").value_or(0);
    if (kind == kBigPacket || kind == kSmallPacket) {
        co_await PayOut(kind, coins);
    } else {
        co_await KeepSaving(kind);
    }
    // A player whose login has expired meanwhile has no wallet to ask for.
    if (!GameData::GetJwt().empty()) co_await GameData::SetUserInfos();
}

Task<> HongbaoReceiveController::PayOut(int kind, int coins) {
    // The amount is shown only once the server has confirmed the credit, as the request may fail
    // after the video.
    if (!co_await CreditFromPool(kind, coins)) co_return ShowFailure();
    superhbValue_->SetText(TextOf(kind == kBigPacket ? "锦鲤大包" : "小额红包"));
    ShowAmount(coins);
}

Task<> HongbaoReceiveController::KeepSaving(int kind) {
    // Set before the request, so that the page is not blank while the server answers.
    ShowLines(TextOf("继续攒红包"), "");
    // Without a group only this report is skipped; the way back to the red-packet page is the
    // same.
    if (const std::optional<int> group = PacketGroupCode())
        co_await HttpHelper::GetPoolbehaviour(kind, *group);
    // The player may have left while the server was answering.
    PageManager& pages = PageManager::Instance();
    if (pages.CurrentPage() != this) co_return;
    Close();
    pages.OpenPage("HongbaoChangeController");
}

void HongbaoReceiveController::ShowLines(std::string title, std::string amount) {
    superhbValue_->SetText(std::move(title));
    hbValue_->SetText(std::move(amount));
    cheer_->SetActive(false);
    regret_->SetActive(false);
}

void HongbaoReceiveController::ShowAmount(int coins) {
    hbValue_->SetText("+" + std::to_string(coins));
    cheer_->SetActive(true);
    paidNote_->SetActive(coins > 0);
    SoundEffect::Instance().PlaySound("gift_open");
}

void HongbaoReceiveController::ShowFailure() {
    ShowLines("", TextOf("获取红包失败"));
    // Has to come after ShowLines, which hides it.
    regret_->SetActive(true);
}

/// Options that are absent do not count.
bool HongbaoReceiveController::AreIntegers(std::initializer_list<std::string_view> optionKeys) const {
    // "12" passes and "abc" fails. A missing key passes too, and the callers then read it as 0
    // through value_or.
    return std::all_of(optionKeys.begin(), optionKeys.end(),
                       [this](std::string_view key) { return !options.Text(key) || options.Int(key); });
}

}  // namespace lumaloo
