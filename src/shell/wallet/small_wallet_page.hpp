#pragma once

#include "shell/wallet/wallet_page.hpp"

namespace lumaloo {

/// An older, small wallet page. Despite its name it has no sign-in, and no screen opens it.
class QianDaoController : public WalletPage {
public:
    Task<> TiXianOnClick();
    Task<> YuErZhuanHuan();
    Task<> RefreshPlayerInfo();

    void Bind(Binder& bind) override;
};

}  // namespace lumaloo
