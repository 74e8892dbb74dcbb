#pragma once

#include <map>
#include <string>

#include "api/answers/withdrawal.hpp"
#include "engine/scene/binder.hpp"
#include "ui/widgets/button.hpp"

namespace lumaloo {

/// The withdrawal orders, each with a button to claim its payout through WeChat. The phone answers to the
/// object's name, which must be "DanJuPanel".
class DanJuPanelScript : public Component {
public:
    /// Starts a reload of the list. `isShowTiShi` tells the player when it is done.
    void Show(bool isShowTiShi) { StartTask(Reload(isShowTiShi)); }

private:
    void OnAttach() override;
    void OnEnable() override { Show(false); }

    Task<> Reload(bool announce);
    void ShowOrders(const std::vector<Transaction>& orders);
    void FillRow(SceneObject& row, const Transaction& order);

    Task<> Claim(Ref<Button> button, TransferBill bill);
    void AndroidCallVantorCallBackDanJuResult(const std::string& json);
    void AndroidCallVantorCallBackDanJuResultFail(std::string notice);
    Task<> Synchronise(int billId);
    void FailClaim(std::string notice);

    /// The bill of each package that the phone was given to confirm, until the phone answers for it. An
    /// answer that names its package takes only that bill, so one that never comes cannot be taken for
    /// another's.
    std::map<std::string, int> sendIds_;
    /// The package of the confirmation started last, which is what an answer that names no package is for.
    /// Only the panel that started it holds it.
    Maybe<std::string> latest_;
};

}  // namespace lumaloo
