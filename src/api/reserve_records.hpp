/*
 * Describes further server records: a login by phone number, groups of settings and transfer
 * bills. They are plain data without behaviour. `RECORD` uses a member's name as its key as well,
 * so renaming a member changes what is read and written. Where a key cannot be a C++ name, the
 * record spells out its `VisitFields` instead.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/answers/coins.hpp"
#include "api/answers/config.hpp"
#include "net/transport/signature_key.hpp"

namespace lumaloo {

// Records of the server's schema that no call of the game uses.

struct C_PhoneLogin : C_Corvel_Base {
    // The app and device fields are fixed texts here, where `C_AutoLogin` asks the device.
    // `mobile` needs 64 bits, because an eleven-digit number exceeds 2147483647, the largest
    // 32-bit `int`.
    RECORD_EXTENDING(C_Corvel_Base, (int64_t, mobile), (std::string, dev_token),
                     (std::string, app_version, "1.0.0"), (std::string, device_platform, "android"),
                     (std::string, device_brand, "OPPO（OPPO）"), (std::string, device_type, "Mate X5"),
                     (std::string, os_version, "Android 13"))
};

using AdDuration = DateAdNumber;

struct ConfigAdInterval {
    // The times are texts too, so a user of them must parse them before calculating.
    RECORD((std::string, index), (std::string, unlock), (std::string, task), (std::string, drama_ad_time),
           (std::string, msgad_chill_alltime), (std::string, msgad_refreshed_alltime))
};

struct ConfigAdvideo {
    RECORD((std::string, secret), (std::string, siteId), (std::string, versionStr))
};

struct ConfigAppapi {
    RECORD((std::string, dspadpid))
};

/// Written out, because its first key is a word of the language.
struct ConfigCategorytype {
    using IsRecord = void;

    // `Self` is deduced, so one function serves constant and changeable records alike. A new field
    // needs a member below and a line here; with the member alone, no visitor would see it.
    template <class Self, class Visit>
    static void VisitFields(Self& record, const Visit& visit) {
        visit("default", record.defaultType);
        visit("type", record.type);
        visit("type1", record.type1);
    }

    std::string defaultType, type, type1;
};

struct ConfigConfiggroup {
    RECORD((std::string, basic), (std::string, email), (std::string, dictionary), (std::string, user),
           (std::string, fenxiao), (std::string, service), (std::string, lakala), (std::string, sms),
           (std::string, csj), (std::string, task), (std::string, tixian), (std::string, revenue),
           (std::string, version), (std::string, other), (std::string, fengkong), (std::string, fengjin),
           (std::string, advertisingswitch), (std::string, ipregion), (std::string, device_brand),
           (std::string, debugging_mode), (std::string, phone), (std::string, incentive),
           (std::string, ad_incom_risk))
};

struct ConfigLanguages {
    RECORD((std::string, backend), (std::string, frontend))
};

struct ConfigShareOauth {
    RECORD((std::string, appid), (std::string, appsecret))
};

struct ConfigVolcSetting {
    RECORD((std::string, ak), (std::string, sk))
};

struct ConfigWechatapp {
    RECORD((std::string, app_id), (std::string, secret), (std::string, mch_id), (std::string, key))
};

struct DataItem {
    // `remark` is kept as `Json`, so its shape is not fixed by this record. `create_time` and
    // `createtime` are two separate keys, and neither stands in for the other. The times are
    // numbers, and the members ending in `_text` or `_str` carry texts beside them.
    RECORD((int, id), (std::string, order_sn), (std::string, out_bill_no), (std::string, transfer_bill_no),
           (std::string, state), (std::string, transfer_amount), (int64_t, create_time),
           (std::string, create_time_str), (Json, remark), (int64_t, createtime), (int64_t, updatetime),
           (std::string, package_info), (std::string, openid), (std::string, transfer_remark),
           (std::string, create_time_text), (std::string, last_sync_time_text),
           (std::string, update_time_text), (std::string, create_time_str_text),
           (std::string, update_time_str_text), (std::string, state_name), (std::string, mch_id))
};
using TransferSuccessData = DataItem;
/// A list of transfer bills.
using DanJuResponse = TransferResponse<std::vector<DataItem>>;

// Not interchangeable with `DataItem`, although many names agree: here `transfer_amount` is a
// number and `create_time` a text, and there it is the other way round.
struct TransferData {
    RECORD((std::string, appid), (std::string, create_time), (std::string, fail_reason),
           (std::string, mch_id), (std::string, openid), (std::string, out_bill_no), (std::string, state),
           (float, transfer_amount), (std::string, transfer_bill_no), (std::string, transfer_remark),
           (std::string, update_time))
};
using TransferBillFail = TransferData;

using GroupResponseData = TransferResponse<GroupData>;
using ResponseUserPoolCoin = TransferResponse<int>;

}  // namespace lumaloo
