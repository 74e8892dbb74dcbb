/*
 * Starts a video for a red packet, in the form that the current edition asks for. DoOpen, which
 * also runs on reopening, leaves the page alone in the idle edition and shows a single button in
 * the video edition. In the pool edition it starts ShowPool, which fetches the pool and picks the
 * buttons by its size. The receive handlers then give Welfare the page to close and a video point,
 * and for the pool also cash_ as ShowPool left it.
 */
#include "shell/rewards/packet_page.hpp"

#include "api/calls/coins.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "native/ads/welfare.hpp"
#include "native/bridge/platform.hpp"
#include "shell/rewards/packet_edition.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

constexpr const char* kEmptyPool = "金币池无奖励，无法开启红包！";

// A place that is not listed counts as the sign-in, and so does the empty text that stands before
// a first option is given.
int VideoPointOf(std::string_view place) {
    if (place == "zhuangquanquan") return VideoPoints::kWelfare;
    if (place == "qiandao") return VideoPoints::kSignInPacket;
    if (place == "game") return VideoPoints::kGamePacket;
    return VideoPoints::kSignIn;
}

std::string CoinsText(int coins) {
    return TextOf("{0}金币", {std::to_string(coins)});
}

}  // namespace

void RedPacketPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("idleNote", idleNote_);
    bind.Field("pool", pool_);
    bind.Field("coinLabel", coinLabel_);
    bind.Field("coinText", coinText_);
    bind.Field("JiXuBtn", JiXuBtn_);
    bind.Field("XiaoErBtn", XiaoErBtn_);
    bind.Field("DaBaoBtn", DaBaoBtn_);
    bind.Field("bLingQuBtn", bLingQuBtn_);
    bind.Handler("ReceiveVersionB", this, &RedPacketPage::ReceiveVersionB);
    bind.Handler("ReceiveHB1", [this](SceneObject&) { ReceiveFromPool(VideoPoints::kPoolBigPacket); });
    bind.Handler("ReceiveHB2", [this](SceneObject&) { ReceiveFromPool(VideoPoints::kPoolSmallPacket); });
    bind.Handler("ReceiveHB3", [this](SceneObject&) { ReceiveFromPool(VideoPoints::kPoolKeepSaving); });
    bind.Handler("OnCloseNoDelay", this, &Page::Close);
}

void RedPacketPage::DoOpen() {
    const PacketEdition edition = CurrentPacketEdition();
    if (edition == PacketEdition::Idle) return;
    idleNote_->SetActive(false);
    bLingQuBtn_->SetActive(edition == PacketEdition::Video);
    pool_->SetActive(edition == PacketEdition::Pool);
    // The pool's three buttons stay hidden until ShowPool has an answer; without a group or an
    // answer none of them appears.
    SetAllShowHide(false);
    if (edition == PacketEdition::Video) {
        VideoPosType_ = options.Text("VideoPosType").value_or(VideoPosType_);
        return;
    }
    // An earlier query that is still waiting could otherwise write its amount and buttons over
    // those of this opening.
    poolQuery_.Stop();
    poolQuery_ = StartTask(ShowPool());
}

Task<> RedPacketPage::ShowPool() {
    // Cleared before the early returns, so that no amount of an earlier opening remains when the
    // group or the answer is missing.
    cash_ = 0;
    coinLabel_->SetText("");
    coinText_->SetText("");
    const std::optional<int> group = PacketGroupCode();
    if (!group) co_return;
    const Maybe<PoolCool> pool = co_await HttpHelper::GetUserPoolCoin(std::to_string(*group));
    if (!pool) co_return;

    cash_ = pool->pool_coin;
    // A pool that just reaches the threshold is already a big packet: with a threshold of 100, 100
    // qualifies and 99 does not. The label shows the threshold, while cash_ keeps the whole amount
    // for ReceiveFromPool.
    if (cash_ >= pool->big_packet_threshold) {
        coinText_->SetText(TextOf("当前红包为超级大包，请尽快开启"));
        coinLabel_->SetText(CoinsText(pool->big_packet_threshold));
        co_return SetDaoBaoUI();
    }
    coinText_->SetText(TextOf(cash_ > 0 ? "当前抢到的红包过低，建议点击继续攒，获得更多红包！" : kEmptyPool));
    coinLabel_->SetText(cash_ > 0 ? CoinsText(cash_) : TextOf(kEmptyPool));
    SetXiaoErUI();
}

void RedPacketPage::SetDaoBaoUI() {
    SetAllShowHide(false);
    DaBaoBtn_->SetActive(true);
}

void RedPacketPage::SetXiaoErUI() {
    SetAllShowHide(true);
    DaBaoBtn_->SetActive(false);
}

void RedPacketPage::SetAllShowHide(bool shown) {
    for (const Ref<SceneObject>& button : {JiXuBtn_, XiaoErBtn_, DaBaoBtn_}) button->SetActive(shown);
}

void RedPacketPage::ReceiveVersionB() {
    Welfare::PlayRedPacketVideo(PageToClose(), VideoPointOf(VideoPosType_));
}

void RedPacketPage::ReceiveFromPool(int videoPoint) {
    Welfare::PlayPoolVideo(PageToClose(), videoPoint, cash_);
}

Page& HongbaoChangeController2::PageToClose() {
    // Outside the editor, or when the first page is not found, this page closes itself.
    Page* first = InEditor() ? PageManager::Instance().GetPage<HongbaoChangeController>() : nullptr;
    return first ? *first : *this;
}

}  // namespace lumaloo
