#pragma once

#include "board/ports/port.hpp"

namespace lumaloo {

/// The rewarded video that tops a level up shortly before its end.
class WelfareOffer : public Port<WelfareOffer> {
public:
    /// The player has accepted the offer. The board does not wait for the outcome; moves or seconds are
    /// granted with `MissionManager::ChangeLimit`.
    virtual void PlayWelfareAd(bool /*isTimeMode*/) {}
};

}  // namespace lumaloo
