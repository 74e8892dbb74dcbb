/*
 * Fills the two profile pages from the login and wallet records held in memory. The shared base
 * binds the common labels, the detail panels and the wallet actions; each page builds an Identity
 * and a Figures from the records and hands them to the base to show. A missing record leaves the
 * defaults of those structs in place. After a wallet action succeeds, DoOpen fills the page again.
 * The same label can show a different record field on each page.
 */
#include "shell/profile/profile_page.hpp"

#include <fmt/core.h>

#include "api/calls/account.hpp"
#include "api/calls/config.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "shell/wallet/held_records.hpp"
#include "shell/wallet/money.hpp"
#include "ui/widgets/picture_download.hpp"

namespace lumaloo {
namespace {

/// Without a channel record the object stays as it is.
void FollowSwitch(SceneObject& object, int ChannelInfo::* channelSwitch) {
    // The switch comes as a pointer to member, so one helper serves the withdrawal, invitation and
    // customer switches. Any value but 0 shows the object.
    const Maybe<ChannelInfo>& channel = GameData::Instance().chanelInfo;
    if (channel) object.SetActive((*channel).*channelSwitch != 0);
}

}  // namespace

void ProfilePage::Bind(Binder& bind) {
    WalletPage::Bind(bind);
    bind.Field("touxiang", touxiang_);
    bind.Field("nickName", nickName_);
    bind.Field("userID", userID_);
    bind.Field("shifuID", shifuID_);
    bind.Field("curBiLi", curBiLi_);
    bind.Field("XiaJiGO", xiaJiGO_);
    bind.Field("hyRenShu", hyRenShu_);
    bind.Field("butieJinEr", butieJinEr_);
    bind.Field("jbShuLiang", jbShuLiang_);
    bind.Field("keTiXianYuEr", keTiXianYuEr_);
    bind.Field("zongShouYi", zongShouYi_);
    // Scene names count from 1 and the array from 0: CloseXiangQing1 hides xiangQingGo[0]. The
    // handlers copy the index, as they outlive the loop.
    for (size_t i = 0; i < xiangQingGo.size(); ++i) {
        bind.Field(fmt::format("xiangQingGo{}", i + 1), xiangQingGo[i]);
        bind.Handler(fmt::format("CloseXiangQing{}", i + 1),
                     [this, i](SceneObject&) { xiangQingGo[i]->SetActive(false); });
    }
    bind.Handler("OnClickTiXian", this, &ProfilePage::OnClickTiXian);
    bind.Handler("TiXianOnClick", this, &ProfilePage::TiXianOnClick);
    bind.Handler("YuErZhuanHuan", this, &ProfilePage::YuErZhuanHuan);
    bind.Handler("RefreshDanJuOnClick", this, &ProfilePage::RefreshDanJuOnClick);
    bind.Handler("XiaJiJiLuOnClick", this, &ProfilePage::XiaJiJiLuOnClick);
}

void ProfilePage::OnClickTiXian() {
    PageManager::Instance().OpenPage("TiXianController");
}

// The balance is the server's to check here.
Task<> ProfilePage::TiXianOnClick() {
    const std::optional<int> choice = RequireChoice(slotCount_);
    if (!choice) co_return;
    // An amount that cannot be read counts as 0 and is refused like one; "0.3" passes.
    if (ParseDouble(HeldWithdrawalOptions()[*choice].money).value_or(0) <= 0)
        co_return BoxManager::Instance().ShowPopupMessage("余额不足！");
    // A withdrawal that did not go through leaves the page as it is.
    if (!co_await Withdraw(*choice)) co_return;
    DoOpen();
    Orders().Show(false);
}

// The page is filled last, so that it draws what the records hold after both the conversion and
// the request that follows it.
Task<> ProfilePage::YuErZhuanHuan() {
    if (!co_await ConvertAllCoins()) co_return;
    co_await HttpHelper::GetMoneyPacketEncry();
    DoOpen();
}

Task<> ProfilePage::RefreshPlayerInfo() {
    // After a failed query the page keeps the figures it shows.
    if (co_await QueryWallet()) DoOpen();
}

void ProfilePage::ShowIdentity(const Identity& identity) const {
    nickName_->SetPlainText(identity.nickName);
    userID_->SetPlainText(identity.userID);
    shifuID_->SetPlainText(identity.shifuID);
}

void ProfilePage::ShowFigures(const Figures& figures) const {
    curBiLi_->SetPlainText(figures.curBiLi);
    zongShouYi_->SetPlainText(figures.zongShouYi);
    hyRenShu_->SetPlainText(figures.hyRenShu);
    butieJinEr_->SetPlainText(figures.butieJinEr);
    jbShuLiang_->SetPlainText(figures.jbShuLiang);
    keTiXianYuEr_->SetPlainText(figures.keTiXianYuEr);
}

void ProfilePage::SetAvator() {
    const std::string address = HeldLogin() ? HeldLogin()->avatar : "";
    // An avatar that comes as data has no address to download from, so the picture is hidden, as
    // it is for a player without one.
    if (address.empty() || address.starts_with("data:image")) return touxiang_->Object().SetActive(false);
    StartRoutine(DownloadPictureInto(address, touxiang_));
}

void WoDeController::Bind(Binder& bind) {
    ProfilePage::Bind(bind);
    bind.Field("shangJiID", shangJiID_);
    bind.Field("tuanZhangDengJi", tuanZhangDengJi_);
    // Unlike the other fields, this one may be absent from the scene.
    bind.OptionalField("withWithdrawal", withWithdrawal_);
    bind.Handler("OnClickTuiGuang", this, &WoDeController::OnClickTuiGuang);
    bind.Handler("LianXiOnClick", this, &WoDeController::LianXiOnClick);
    bind.Handler("ShareOnClick", this, &WoDeController::ShareOnClick);
    // The order is that of xiangQingGo: BuTieXiangQing is at index 1, so it opens the panel bound
    // as xiangQingGo2, which CloseXiangQing2 hides. A new opener needs a panel at the same index.
    constexpr std::array kOpeners{"HaoYouXiangQing", "BuTieXiangQing", "JinBiXiangQing", "ShouYiXiangQing"};
    for (size_t i = 0; i < kOpeners.size(); ++i)
        bind.Handler(kOpeners[i], [this, i](SceneObject&) { xiangQingGo[i]->SetActive(true); });
}

void WoDeController::OnClickTuiGuang() {
    PageManager::Instance().OpenPage("LiuChengController");
}

void WoDeController::SetTiXianShow() {
    FollowSwitch(Part("RefreshBtn"), &ChannelInfo::is_tixian_switch);
    for (const Ref<SceneObject>& object : withWithdrawal_)
        FollowSwitch(*object, &ChannelInfo::is_tixian_switch);
}

void WoDeController::SetHaoYouKaiGuan() {
    FollowSwitch(Part("ShareBtn"), &ChannelInfo::is_invitation_switch);
}

void WoDeController::SetKeFuKaiGuan() {
    // The object's literal name in the scene, with the space and the number; it must match
    // exactly.
    FollowSwitch(Part("RefreshBtn (1)"), &ChannelInfo::is_customer_switch);
}

// The requests come first, because the switches and labels below only read what is held in memory.
Task<> WoDeController::Fill() {
    co_await HttpHelper::GetPnoConfig();
    co_await RefreshAccount();
    SetTiXianShow();
    SetHaoYouKaiGuan();
    SetKeFuKaiGuan();
    // Must come before UpgradeIfDue, which may write a new level over the one set here; the other
    // way round, the held record's level would replace it.
    ShowLogin();
    co_await UpgradeIfDue();

    Figures figures;
    // The records are fetched anew after the last wait, so no pointer is kept across a request
    // that might replace them.
    if (const UserData* login = HeldLogin()) {
        figures.curBiLi = login->yong_rate;
        figures.jbShuLiang = std::to_string(login->coin);
    }
    if (const UserExt* wallet = HeldWallet()) {
        // This amount is already text and only gets its unit, while child_money has to go through
        // YuanText first.
        figures.zongShouYi = wallet->tixian_money + "元";
        figures.hyRenShu = fmt::format("{}人", wallet->child_count);
        figures.butieJinEr = YuanText(wallet->child_money) + "元";
        figures.keTiXianYuEr = WithdrawableText(*wallet);
    }
    ShowFigures(figures);
    SetAvator();
}

void WoDeController::ShowLogin() {
    const UserData* login = HeldLogin();
    ShowIdentity(
        login ? Identity{login->nickname, "会员ID:" + login->invite, fmt::format("师傅ID:{}", login->vs_id)}
              : Identity());
    // Three cases: blank without a login, a notice for a player whose pinvite is empty, and
    // otherwise the pinvite itself.
    shangJiID_->SetPlainText(!login ? "" : login->pinvite.empty() ? "暂无上级" : login->pinvite);
    tuanZhangDengJi_->SetPlainText(login ? login->user_type_name : "");
}

// Asks the server for a new level only when the wallet counts more children than the login record
// does: 6 against 5 asks, 5 against 5 does not. Both records are needed for that.
Task<> WoDeController::UpgradeIfDue() {
    if (!HeldLogin() || !HeldWallet() || HeldWallet()->child_count <= HeldLogin()->friend_child_count)
        co_return;
    const std::string level = co_await HttpHelper::SetUpgrade();
    // An empty answer keeps the level that ShowLogin has set.
    if (!level.empty()) tuanZhangDengJi_->SetPlainText(level);
}

void ShareController::Bind(Binder& bind) {
    // The first handler of a name holds: this page closes whatever was clicked.
    bind.Handler("OnClose", this, &ShareController::Close);
    ProfilePage::Bind(bind);
    bind.Field("curTuanZhuang", curTuanZhuang_);
}

// Draws from the held records without any request or wait, so the pointers stay good to the end.
// Mind the sources when changing a label: zongShouYi is the wallet's income here but tixian_money
// on WoDeController, and here tixian_money goes to keTiXianYuEr.
void ShareController::DoOpen() {
    Identity identity;
    Figures figures;
    const UserData* login = HeldLogin();
    if (login) {
        identity = {login->nickname, fmt::format("会员ID：{}  ({})", login->invite, login->user_type_name),
                    fmt::format("师傅ID：{}", login->vs_id)};
        figures.curBiLi = login->yong_rate;
    }
    if (const UserExt* wallet = HeldWallet()) {
        figures.zongShouYi = YuanText(wallet->income) + "元";
        figures.hyRenShu = fmt::format("{}人", wallet->child_count);
        figures.butieJinEr = YuanText(wallet->current_income) + "元";
        figures.jbShuLiang = std::to_string(wallet->coin);
        figures.keTiXianYuEr = wallet->tixian_money + "元";
    }
    ShowIdentity(identity);
    // The level as a number; its name is already part of the ID line above.
    curTuanZhuang_->SetPlainText(login ? std::to_string(login->vip_level) : "");
    ShowFigures(figures);
    SetAvator();
}

}  // namespace lumaloo
