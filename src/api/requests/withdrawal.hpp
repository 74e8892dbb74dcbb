#pragma once

#include <string>

#include "api/requests/no_fields.hpp"
#include "engine/json/record.hpp"
#include "net/transport/device_facts.hpp"
#include "net/transport/signature_key.hpp"

namespace lumaloo {

/// The fields of a withdrawal request that need no signature key.
struct TixianAdd {
    RECORD((std::string, money), (std::string, dev_token), (std::string, app_version, Device().GetVersion()),
           (std::string, device_platform, DevicePlatform()),
           (std::string, device_type, Device().GetMobileModel()),
           (std::string, device_brand, Device().GetMobileBrand()),
           (std::string, os_version, Device().GetSysVersion()))
};

/// Asks for a withdrawal. Making one throws when no signature key is cached.
struct C_TixianAdd : TixianAdd {
    RECORD_EXTENDING(TixianAdd, (std::string, Signature, SignatureKeyCache::Key().signature),
                     (int, SignatureTimestamp, SignatureKeyCache::Key().timestamp))
};

struct C_Transferlist {
    RECORD((int, page, 1), (int, limit, 50))
};

struct C_TransferBillNo {
    RECORD((int, id), (std::string, order_sn), (std::string, transfer_bill_no))
};

/// Says that the payout of a bill was confirmed.
struct Tixiansynchronization {
    RECORD((int, id))
};

using TixianConfigList = NoFields;

}  // namespace lumaloo
