#pragma once

#include "shell/wallet/wallet_page.hpp"

namespace lumaloo {

/// The process page: it explains the road from coins to a payout, above the player's orders.
class LiuChengController : public WalletPage {
public:
    void RefreshDanJuOnClick();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
};

}  // namespace lumaloo
