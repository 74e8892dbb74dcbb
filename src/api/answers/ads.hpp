#pragma once

#include <string>
#include <vector>

#include "net/transport/answers.hpp"

namespace lumaloo {

/// A position: its code, and the unit that the advertisement network knows it by.
struct AdData {
    RECORD((int, ad_id), (int, coding), (std::string, position_des), (std::string, is_switch))
};

struct AdpositionModelResponse : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (Maybe<std::vector<AdData>>, data))
};

/// A single position, which is on when `is_switch` is 1.
struct AdInfoSigle {
    RECORD((int, ad_id), (std::string, coding), (std::string, position_des), (int, is_switch))
};

/// `data` is the key for one advertisement.
struct CreatAdsModelResponse : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (std::string, data))
};

struct AddCoinResponse : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (int, data))
};

/// The reward of a video: `data` is the coins granted.
struct S_JiLiShiPinReward : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (int, data))
};

/// A display code that is banned for this player.
struct TagsItem {
    RECORD((std::string, tags))
};

struct TagsResponse : S_Corvel_Base {
    RECORD_EXTENDING(S_Corvel_Base, (std::vector<TagsItem>, data))
};

}  // namespace lumaloo
