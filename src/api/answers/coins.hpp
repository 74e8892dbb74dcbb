#pragma once

#include <string>
#include <vector>

#include "engine/json/record.hpp"

namespace lumaloo {

/// The red-packet pool.
struct PoolCool {
    RECORD((int, big_packet_threshold), (int, pool_coin))
};

struct GroupName {
    RECORD((int, id), (int, coding), (std::string, names), (int, suspension_duration),
           (int, message_interval), (std::string, big_packet_threshold), (std::string, overdue),
           (int, username_count), (int, script_count), (int, createtime), (int, updatetime),
           (int, message_x_interval))
};

struct GroupUser {
    RECORD((int, id), (std::string, username), (std::string, image), (int, createtime), (int, updatetime))
};

/// A line of the group's chat.
struct GroupTrick {
    RECORD((int, id), (std::string, tricks), (int, createtime), (int, updatetime))
};

struct GroupAd {
    RECORD((int, id), (int, ad_type_id), (int, num), (int, createtime), (int, updatetime),
           (std::string, ad_name), (int, ad_coding))
};

/// The red-packet group, which calls name by `name->coding`.
struct GroupData {
    RECORD((Maybe<GroupName>, name), (std::vector<GroupUser>, users), (std::vector<GroupTrick>, tricks),
           (std::vector<GroupAd>, ad))
};

/// A daily counter: today's count and, as a decimal text, its maximum.
struct DayCount {
    RECORD((int, count), (std::string, all))
};

}  // namespace lumaloo
