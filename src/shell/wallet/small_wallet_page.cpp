/*
 * Ties this page's buttons to the withdrawal and conversion steps of WalletPage, and reloads the
 * account when a step returns true.
 */
#include "shell/wallet/small_wallet_page.hpp"

namespace lumaloo {

void QianDaoController::Bind(Binder& bind) {
    // The first handler of a name holds: this page closes whatever was clicked.
    bind.Handler("OnClose", this, &QianDaoController::Close);
    WalletPage::Bind(bind);
    bind.Handler("TiXianOnClick", this, &QianDaoController::TiXianOnClick);
    bind.Handler("YuErZhuanHuan", this, &QianDaoController::YuErZhuanHuan);
}

Task<> QianDaoController::TiXianOnClick() {
    const std::optional<int> choice = RequireChoice(kOlderSlotCount);
    // Withdraw is true for a refusal as well, so the account is fetched again after either
    // verdict.
    if (choice && co_await Withdraw(*choice)) co_await RefreshAccount();
}

Task<> QianDaoController::YuErZhuanHuan() {
    if (co_await ConvertAllCoins()) co_await RefreshAccount();
}

Task<> QianDaoController::RefreshPlayerInfo() {
    if (co_await QueryWallet()) DoOpen();
}

}  // namespace lumaloo
