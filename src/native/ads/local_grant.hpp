#pragma once

#include <string_view>

namespace lumaloo {

/// What an advertisement pays on this device, beside the server's coins.
struct LocalGrant {
    /// Adds both amounts to the save, and says so.
    void Give(std::string_view noticePrefix = "") const;

    int stamina = 0;
    int diamonds = 0;
};

inline constexpr LocalGrant kVideoGrant{.stamina = 10, .diamonds = 288};
inline constexpr LocalGrant kInterstitialGrant{.stamina = 1, .diamonds = 10};

}  // namespace lumaloo
