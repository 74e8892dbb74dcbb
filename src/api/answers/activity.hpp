#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/answers/paged.hpp"
#include "net/transport/answers.hpp"

namespace lumaloo {

/// A day of the sign-in list: `weigh` is its number and `sign_time` its date.
struct SignItem {
    RECORD((int, id), (std::string, name), (std::string, before_image), (std::string, after_image),
           (int, coin), (int, weigh), (bool, is_sign), (std::string, sign_time), (std::string, status_text),
           (std::string, create_time_text), (std::string, update_time_text))
};

struct SignListData {
    RECORD((std::vector<SignItem>, list), (int, consecutive_days))
};
using SignData = TransferResponse<SignListData>;

struct ShareUser {
    RECORD((std::string, shareUrl))
};

struct ShareDataModel {
    RECORD((std::string, nickname), (std::string, avatar), (int, coin_amount), (std::string, money),
           (std::string, tixian_money), (int, all_child), (int, month_child), (std::string, qrcode),
           (std::string, regule))
};

/// A movement of coins.
struct JinBiReward {
    RECORD((int, id), (int, user_id), (int, coin), (std::string, desc), (int64_t, create_time))
};

/// A movement of money.
struct RevenueDetail {
    RECORD((int, id), (int, user_id), (std::string, money), (std::string, before), (std::string, after),
           (std::string, memo), (int64_t, createtime), (int, fid), (std::string, sxf), (int, oid),
           (int, come_uid), (int, admin_id), (int, type), (int, entry), (std::string, return_rate),
           (int, return_level), (Maybe<int>, source_id))
};
using SubsidyDetail = RevenueDetail;

/// An invited friend.
struct UserDetail {
    RECORD((int, id), (std::string, nickname), (std::string, invite), (std::string, createtime),
           (int, coin_amount), (std::string, url), (bool, is_valid))
};

/// The coin history.
using JinBiMingXi = Paged<JinBiReward>;
/// The earnings history.
using ShouYiMingXi = Paged<RevenueDetail>;
/// The history of subsidies, earned through invited friends.
using BuTieMingXi = Paged<SubsidyDetail>;

/// The invited friends.
struct HaoYouMingXi : Paged<UserDetail> {
    RECORD_EXTENDING(Paged<UserDetail>, (int, valid_count))
};

}  // namespace lumaloo
