#pragma once

#include <string>

#include "api/answers/withdrawal.hpp"
#include "engine/routines/task.hpp"

// Withdrawing the cash balance to WeChat.
namespace lumaloo::HttpHelper {

/// Stores the withdrawal options in `GameData::tiXianConfig`.
Task<bool> GetTixianConfigList();
/// Asks for the withdrawal of one of the stored options.
Task<Maybe<S_CommonData>> WeiXinTiXianEncry(int selectIndex);
/// The first page of the player's orders.
Task<Maybe<ZhiPiaoResponse>> GetTransferlist();
/// The reply as it came (see `SelectTransferBill`). The server has no use for `outBillNo`.
Task<std::string> GetTransferBillNo(int id, std::string orderSn, std::string outBillNo,
                                    std::string transferBillNo);
/// Tells the server that the payout of a bill was confirmed. Always gives the empty text.
Task<std::string> SetTixiansynchronization(int id);

}  // namespace lumaloo::HttpHelper
