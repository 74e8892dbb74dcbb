#include "shell/wallet/orders_panel.hpp"

#include <fmt/core.h>

#include "api/calls/withdrawal.hpp"
#include "api/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "native/bridge/activity_bridge.hpp"
#include "native/bridge/platform.hpp"
#include "shell/wallet/sub_panel.hpp"
#include "ui/layout/grid.hpp"
#include "ui/layout/scroll_view.hpp"
#include "ui/templates/templates.hpp"
#include "ui/widgets/grey_out.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kRowsPath = "Scroll View/UIGrid";
constexpr float kClaimGreySeconds = 5;
/// The time that WeChat is given to settle a transfer before the list is read again.
constexpr double kSettleSeconds = 2;

Button& ClaimButtonOf(const SceneObject& row) {
    return row.Child("LingJiangBtn").Get<Button>();
}

bool AwaitsClaim(const TransferBill& bill) {
    for (const std::string_view ending : {"成功", "已领取", "已撤销"}) {
        if (bill.state_name.find(ending) != std::string::npos) return false;
    }
    return true;
}

/// A text that does not fit the record gives none.
template <Record T>
Maybe<T> TryRead(std::string_view text) {
    try {
        return ReadRecord<T>(text);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

void DanJuPanelScript::OnAttach() {
    JavaMessages& phone = JavaMessages::Instance();
    phone.Listen(*this, "AndroidCallVantorCallBackDanJuResult",
                 [this](const std::string& json) { AndroidCallVantorCallBackDanJuResult(json); });
    phone.Listen(*this, "AndroidCallVantorCallBackDanJuResultFail",
                 [this](std::string notice) { AndroidCallVantorCallBackDanJuResultFail(std::move(notice)); });
}

Task<> DanJuPanelScript::Reload(bool announce) {
    co_await GameData::RefreshDanJu();
    const Maybe<ZhiPiaoResponse>& answer = GameData::Instance().danJuList;
    const bool hasOrders = answer && answer->data && !answer->data->data.empty();
    Object().Child("Label3").SetActive(!hasOrders);
    Object().Child("Scroll View").SetActive(hasOrders);
    if (hasOrders) ShowOrders(answer->data->data);
    if (announce) BoxManager::Instance().ShowPopupMessage("单据刷新完成");
}

void DanJuPanelScript::ShowOrders(const std::vector<Transaction>& orders) {
    SceneObject& grid = Object().Child(kRowsPath);
    while (grid.ChildCount() <= orders.size()) {
        SceneObject& row = Template::Load("Wallet/OrderRow").InstantiateHidden(grid);
        row.name = fmt::format("_Item{}", grid.ChildCount());
    }
    for (size_t i = 0; i < grid.ChildCount(); ++i) {
        if (i < orders.size()) FillRow(grid.ChildAt(i), orders[i]);
        grid.ChildAt(i).SetActive(i < orders.size());
    }
    grid.Get<Grid>().Reposition();
    Object().Child("Scroll View").Get<ScrollView>().ResetPosition();
}

void DanJuPanelScript::FillRow(SceneObject& row, const Transaction& order) {
    const TransferBill bill = order.transferbills.empty() ? TransferBill() : order.transferbills.front();
    const bool billed = bill.id >= 0;
    SetLabelAt(row, "Label", std::to_string(order.id));
    SetLabelAt(row, "Label (1)", order.desc);
    SetLabelAt(row, "Label (2)", order.money);
    SetLabelAt(row, "Label (3)", billed ? bill.state_name : "审核中");
    SetLabelAt(row, "Label (5)", order.create_time_text);

    Button& button = ClaimButtonOf(row);
    button.Object().SetActive(billed && AwaitsClaim(bill));
    button.SetInteractable(true);
    button.onClick.Set(*this,
                       [this, bill](SceneObject& clicked) { StartTask(Claim(clicked.Get<Button>(), bill)); });
}

Task<> DanJuPanelScript::Claim(Ref<Button> button, TransferBill bill) {
    StartRoutine(CoGrayForSeconds(button, kClaimGreySeconds));
    const std::string text =
        co_await HttpHelper::GetTransferBillNo(bill.id, bill.order_sn, "", bill.transfer_bill_no);
    if (text.empty()) co_return;

    const auto answer = TryRead<SelectTransferBill<TransferBillSuccess>>(text);
    if (!answer || answer->code != kAnswerSuccess || !answer->data)
        co_return FailClaim("操作失败，请联系客服");
    if (OnAndroid()) {
        const std::string& package = answer->data->package_info;
        for (DanJuPanelScript* panel : Scene::Instance().Root().AllInChildren<DanJuPanelScript>())
            panel->latest_ = {};
        latest_ = package;
        sendIds_[package] = answer->data->id;
        AndroidVantorPlayer::Instance().GetCash(answer->data->mch_id, "", package);
    } else {
        BoxManager::Instance().ShowPopupMessage("PC端模拟提现成功！");
        Show(false);
    }
}

// Every page's panel hears the phone's answers; only the one that has asked for that package takes them.
// A phone that names no package answers for the confirmation started last, which one panel at most holds.
// A text that does not read, or a result other than the two that the phone gives, is no answer at all:
// taken for the last confirmation, it would drop the real answer that comes after it.
void DanJuPanelScript::AndroidCallVantorCallBackDanJuResult(const std::string& json) {
    if (json.empty()) return;
    const Maybe<TiXianRespModel> answer = TryRead<TiXianRespModel>(json);
    if (!answer || (answer->result != "success" && answer->result != "cancel")) {
        // The text may carry a transfer package, which is not for the log.
        Log::Warning("An answer of {} bytes to a payout confirmation is none, and every bill still waits",
                     json.size());
        return;
    }
    const Maybe<std::string> package = answer->package_info.empty() ? latest_ : answer->package_info;
    const auto asked = package ? sendIds_.find(*package) : sendIds_.end();
    if (asked == sendIds_.end()) return;
    const int sendId = asked->second;
    sendIds_.erase(asked);
    if (answer->result == "cancel")
        BoxManager::Instance().ShowPopupMessage("用户暂未提现，点击领取可以重新提现");
    if (answer->result == "success") StartTask(Synchronise(sendId));
}

// A failure does not say which confirmation it ends, so it leaves every bill waiting as it was: it moves
// none of them.
void DanJuPanelScript::AndroidCallVantorCallBackDanJuResultFail(std::string notice) {
    if (!sendIds_.empty()) FailClaim(std::move(notice));
}

Task<> DanJuPanelScript::Synchronise(int billId) {
    BoxManager::Instance().ShowPopupMessage("提现成功，正在刷新订单。");
    co_await HttpHelper::SetTixiansynchronization(billId);
    // A grey-out that ran on would light its button up again before the reload.
    StopRoutines();
    for (const SceneObject* row : Object().Child(kRowsPath).Children()) {
        ClaimButtonOf(*row).onClick.Clear();
        ClaimButtonOf(*row).SetInteractable(false);
    }
    co_await RealSeconds(kSettleSeconds);
    Show(false);
}

void DanJuPanelScript::FailClaim(std::string notice) {
    BoxManager::Instance().ShowPopupMessage(std::move(notice));
    Show(false);
}

}  // namespace lumaloo
