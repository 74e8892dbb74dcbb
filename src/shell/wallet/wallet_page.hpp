#pragma once

#include <optional>
#include <string_view>

#include "api/answers/account.hpp"
#include "foundation/pages/page.hpp"
#include "shell/wallet/amount_slots.hpp"
#include "shell/wallet/orders_panel.hpp"

namespace lumaloo {

/// What the wallet's pages share: sub-panels that hang under "TiXianPanel", and the steps of a withdrawal
/// and of a conversion.
class WalletPage : public Page {
public:
    /// A child of "TiXianPanel".
    SceneObject& Part(std::string_view name) const { return Object().Child("TiXianPanel").Child(name); }

    // The records, the rules and customer service.
    void TiXianJiLuOnClick() { Part("JiLuPanel").SetActive(true); }
    void CloseTiXianJiLu() { Part("JiLuPanel").SetActive(false); }
    void ShuoMingOnClick() { Part("ShuoMingPanel").SetActive(true); }
    void CloseShuoMing() { Part("ShuoMingPanel").SetActive(false); }
    void LianXiKeFuOnClick() { Part("KeFuPage").SetActive(true); }

    void Close() override;
    void Bind(Binder& bind) override;

    /// The page is open and filled. Only the pages that make their buttons wait for this set it.
    bool isInit = false;

protected:
    /// The older pages know only so many amounts.
    static constexpr size_t kOlderSlotCount = 6;

    void DoReopen() override { DoOpen(); }

    AmountSlots& Amounts() const { return Part("TiXianContent").Get<AmountSlots>(); }
    DanJuPanelScript& Orders() const { return Part("DanJuPanel").Get<DanJuPanelScript>(); }

    // Each of these tells the player when the answer is no.
    bool RequireReady() const;
    std::optional<int> RequireChoice(size_t slotCount = AmountSlots::kMostSlots) const;
    static bool RequireConvertible(int coins);

    /// Asks for the withdrawal of an option and shows the verdict. False when no answer came.
    Task<bool> Withdraw(int optionIndex);
    /// Converts all of the wallet's coins and shows the verdict. False when they were too few to ask.
    static Task<bool> ConvertAllCoins();

    /// Fetches the wallet and the login again. Either may be absent afterwards.
    static Task<> RefreshAccount();
    /// The wallet by the plain GET, which stores nothing. Only a successful answer is given.
    static Task<Maybe<S_UserInfoExtends>> QueryWallet();
};

}  // namespace lumaloo
