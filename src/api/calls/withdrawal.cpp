/*
 * Fetches the withdrawal options, asks for a withdrawal and exchanges the state of transfer bills
 * with the server. `AskWithdrawal` depends on the options that `AskOptions` stored, so
 * `GetTixianConfigList` has to come first. Failures end in `OrFailure` or `Inform` and reach the
 * caller as false, no record or an empty text.
 */
#include "api/calls/withdrawal.hpp"

#include "api/endpoint.hpp"
#include "api/game_data.hpp"
#include "api/requests/withdrawal.hpp"

namespace lumaloo::HttpHelper {
namespace {

Task<bool> AskOptions() {
    const auto answer = co_await Call<S_TiXianConfig>({"pno", "tixianConfigList"}, TixianConfigList{});
    // Stored before the code is looked at, so a refused or missing answer replaces the earlier
    // options too.
    GameData::Instance().tiXianConfig = answer;
    co_return answer->code == kAnswerSuccess;
}

Task<Maybe<S_CommonData>> AskWithdrawal(int selectIndex) {
    C_TixianAdd request;
    // The index counts from 0 in the stored list. Missing options or an index out of range throw
    // here, before anything is sent.
    request.money = GameData::Instance().tiXianConfig->data->data.at(selectIndex).money;
    co_return co_await Call<S_CommonData>({"prv", "tixianAdd"}, std::move(request));
}

}  // namespace

Task<bool> GetTixianConfigList() {
    return OrFailure(AskOptions());
}

Task<Maybe<S_CommonData>> WeiXinTiXianEncry(int selectIndex) {
    return OrFailure(AskWithdrawal(selectIndex), {}, "微信提现Error:");
}

Task<Maybe<ZhiPiaoResponse>> GetTransferlist() {
    return OrFailure(Call<ZhiPiaoResponse>({"prv", "Transferlist"}, C_Transferlist{}));
}

Task<std::string> GetTransferBillNo(int id, std::string orderSn, std::string /*outBillNo*/,
                                    std::string transferBillNo) {
    const C_TransferBillNo request{
        .id = id, .order_sn = std::move(orderSn), .transfer_bill_no = std::move(transferBillNo)};
    // Bypasses `Call`, because the caller wants the reply's text and not a record read from it.
    return OrFailure(PostEnvelope({"Wxnotify", "transferBillNo"}, WriteRecord(request)));
}

Task<std::string> SetTixiansynchronization(int id) {
    co_await Inform({"Wxnotify", "tixiansynchronization"}, Tixiansynchronization{.id = id});
    co_return "";
}

}  // namespace lumaloo::HttpHelper
