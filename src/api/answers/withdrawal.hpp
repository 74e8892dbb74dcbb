#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/answers/paged.hpp"
#include "net/transport/answers.hpp"

namespace lumaloo {

/// The withdrawal options.
struct S_TiXianConfig : S_Corvel_Base {
    struct Item {
        RECORD((int, id), (std::string, name), (std::string, image), (std::string, money),
               (std::string, mark), (int, weigh), (std::string, status), (int64_t, create_time),
               (int64_t, update_time), (int, tcount), (int, daily_count))
    };
    using Data = Paged<Item>;

    RECORD_EXTENDING(S_Corvel_Base, (Maybe<Data>, data))
};

/// A WeChat transfer that pays an order. One whose `id` is below 0 counts as none.
struct TransferBill {
    RECORD((int, id, -1), (std::string, order_sn), (std::string, transfer_bill_no),
           (std::string, transfer_amount), (std::string, create_time_text), (std::string, state_name),
           (std::string, mch_id))
};

/// A withdrawal order's bills, which the server sends as a list, as one bare bill, or as anything else
/// when there is none.
struct TransferBills : std::vector<TransferBill> {};

struct TransferBillConverter {
    static TransferBills ReadJson(const Json& json);
};

inline void FromJson(const Json& json, TransferBills& bills) {
    bills = TransferBillConverter::ReadJson(json);
}

/// A withdrawal order.
struct Transaction {
    RECORD((int, id), (std::string, money), (std::string, desc), (TransferBills, transferbills),
           (std::string, create_time_text))
};

/// The list of withdrawal orders.
using ZhiPiaoData = Paged<Transaction>;
using ZhiPiaoResponse = TransferResponse<ZhiPiaoData>;

/// What WeChat needs to confirm a payout: `mch_id` and `package_info`.
struct TransferBillSuccess {
    RECORD((int, id), (std::string, order_sn), (std::string, out_bill_no), (std::string, transfer_bill_no),
           (std::string, state), (std::string, transfer_amount), (int64_t, create_time),
           (std::string, create_time_str), (std::string, remark), (int64_t, createtime),
           (int64_t, updatetime), (std::string, package_info), (std::string, openid),
           (std::string, transfer_remark), (std::string, create_time_text), (std::string, mch_id),
           (std::string, state_name), (std::string, last_sync_time_text), (std::string, update_time_text),
           (std::string, create_time_str_text), (std::string, update_time_str_text))
};

/// The text of `GetTransferBillNo` is read as `SelectTransferBill<>` for its code, and then, unless it
/// is a refusal, as `SelectTransferBill<TransferBillSuccess>`.
template <class T = Json>
using SelectTransferBill = TransferResponse<T>;

/// How a payout confirmation ended: "success" or "cancel", and the package that it was about, when the
/// phone names it.
struct TiXianRespModel {
    RECORD((std::string, result), (std::string, package_info))
};

}  // namespace lumaloo
