/*
 * Closes the native ad when the page opens, and lets the refresh button reload the orders, without
 * a closing notice, if `RequireReady` agrees.
 */
#include "shell/wallet/process_page.hpp"

#include "native/ads/display_ads.hpp"

namespace lumaloo {

void LiuChengController::Bind(Binder& bind) {
    WalletPage::Bind(bind);
    bind.Handler("RefreshDanJuOnClick", this, &LiuChengController::RefreshDanJuOnClick);
}

void LiuChengController::DoOpen() {
    isInit = true;
    CSJSDK_NativeAd::Instance().Close();
}

void LiuChengController::RefreshDanJuOnClick() {
    if (RequireReady()) Orders().Show(false);
}

}  // namespace lumaloo
