/*
 * Fills two panels with the player's details and a picture, and answers their buttons. Both `Fill`
 * tasks use `ShowPlayer` and `SetShareAvator` and wait for `GameData` in between. The share page
 * then passes on a link, and the other page copies a contact or saves the screen.
 */
#include "shell/sharing/qr_panels.hpp"

#include "api/calls/activity.hpp"
#include "engine/core/browser.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "native/bridge/platform.hpp"
#include "native/bridge/tools_bridge.hpp"
#include "shell/wallet/held_records.hpp"
#include "ui/widgets/picture_download.hpp"

namespace lumaloo {

void QrPanel::ShowPlayer() const {
    SetLabelAt(Object(), "Text1", HeldLogin() ? "会员ID：" + HeldLogin()->invite : "");
    SetLabelAt(Object(), "Text2", HeldNickname());
}

// Uses the picture already fetched, or else starts a download from `url` into the same icon.
void QrPanel::SetShareAvator(std::shared_ptr<Texture> fetched, std::string url) {
    auto& icon = Object().Child("Icon").Get<Picture>();
    if (fetched) {
        icon.texture = std::move(fetched);
    } else {
        StartRoutine(DownloadPictureInto(std::move(url), icon));
    }
}

void SharePage::Bind(Binder& bind) {
    QrPanel::Bind(bind);
    bind.Handler("ShareOnClick", this, &SharePage::ShareOnClick);
}

Task<> SharePage::Fill() {
    // A reference, so the fields read after the wait are those that the update stored.
    const GameData& data = GameData::Instance();
    ShowPlayer();
    if (!data.shareData) co_await GameData::UpdateShareData();
    shareUrl_ = data.shareUrl;
    co_await FetchLinkIfMissing();
    SetShareAvator(data.shareImg, data.shareData.Or({}).qrcode);
}

Task<> SharePage::FetchLinkIfMissing() {
    // Asks only while the link is empty. A click thus tries again after an empty answer, and a
    // link once held is kept.
    if (shareUrl_.empty()) shareUrl_ = co_await HttpHelper::GetShareLink();
}

Task<> SharePage::ShareOnClick() {
    co_await FetchLinkIfMissing();
    if (InEditor()) Browser::OpenURL(shareUrl_);
    if (OnAndroid()) AndroidVantorTools::Instance().ShareLinkOnClick(shareUrl_);
}

void KeFuPage::Bind(Binder& bind) {
    QrPanel::Bind(bind);
    bind.Handler("KeFuOnClick", this, &KeFuPage::KeFuOnClick);
    bind.Handler("SaveOnClick", this, &KeFuPage::SaveOnClick);
}

Task<> KeFuPage::Fill() {
    // Taken before the wait, so that a tap on the copy button during it already finds the contact.
    contact_ = HeldServiceContact();
    ShowPlayer();
    co_await GameData::GetKeFuUrl();
    const GameData& data = GameData::Instance();
    // Without a channel record the line stays blank, though `contact_` can still be copied.
    SetLabelAt(Object(), "Text1 (1)", data.chanelInfo ? "联系客服：" + contact_ : "");
    SetShareAvator(data.kfImg, data.kfUrl);
}

void KeFuPage::KeFuOnClick() {
    AndroidVantorTools::Instance().SetClipboard(contact_);
    BoxManager::Instance().ShowPopupMessage("已将联系方式" + contact_ + "复制到剪贴板");
}

void KeFuPage::SaveOnClick() {
    AndroidVantorTools::Instance().SavePingMuJieTu();
}

}  // namespace lumaloo
