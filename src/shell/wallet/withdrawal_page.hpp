#pragma once

#include "shell/wallet/wallet_page.hpp"

namespace lumaloo {

/// The withdrawal page: coins become cash, cash becomes an order, and an order is claimed.
class TiXianController : public WalletPage {
public:
    using Page::Show;
    /// Fetches the account and the options, and fills the page. Without either it stays not ready.
    /// `isRefreshBtn` also ends the grey-outs that closing the page cut short.
    Task<> Show(bool isRefreshBtn);
    Task<> RefreshPlayerInfo();

    Task<> TiXianOnClick();
    /// Converts the coins, in whole thousands.
    Task<> YuErZhuanHuan();
    void RefreshDanJuOnClick();
    /// Opens the binding of a payout account.
    void FenShenBindOnClick() { Part("WxChangeBindPage").SetActive(true); }

    void Bind(Binder& bind) override;

private:
    void DoOpen() override { StartTask(Show(true)); }
    void OnEnable() override;
    void OnDisable() override;
    /// The app is back from WeChat. The payout's own answer reloads the orders, so nothing is left to do.
    void TiXianRefreshCallBack() {}
    /// Greys the pressed button, and tells whether the page can act on it.
    bool AcceptPress(const Ref<Button>& button);

    Ref<Button> tiXianBtn_;
    Ref<Button> jbzhBtn_;
    Ref<Button> refreshDjBtn_;
};

}  // namespace lumaloo
