/*
 * Turns a withdrawal order's bills into one list, whether they come bare or listed.
 */
#include "api/answers/withdrawal.hpp"

namespace lumaloo {

TransferBills TransferBillConverter::ReadJson(const Json& json) {
    TransferBills bills;
    if (json.IsObject()) FromJson(json, bills.emplace_back());
    for (const Json& item : json.Items()) FromJson(item, bills.emplace_back());
    return bills;
}

}  // namespace lumaloo
