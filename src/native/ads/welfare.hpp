#pragma once

#include <functional>

#include "foundation/pages/page.hpp"
#include "native/ads/ad_codes.hpp"

namespace lumaloo {

/// The spinning ring's charge, which gates some welfare videos. The ring lends itself through `Provided`.
class RingCharge {
public:
    /// From 0 to 1.
    virtual float RingFill() const = 0;

protected:
    ~RingCharge() = default;
};

/// The rewarded videos that a button can ask for. All pass one chain of gates, each of which refuses with a
/// notice of its own, so a caller has nothing to wait for or to report. What the server pays is settled when
/// the video closes, by `CSJSDK_RewardAd`. In the editor a grant takes the place of the video.
namespace Welfare {

/// The welfare buttons of the main screen and of the message boxes.
void PlayVideo();
/// The same without regard to the ring, for the star gate.
void PlayVideoIgnoringRing();
/// The offer near the end of a level. `addToLimit` gets the seconds or the moves as the video starts.
void PlayLastChanceVideo(bool isTimeMode, std::function<void(int amount)> addToLimit);
/// Sets the stamina whatever comes of it. The page closes as the video starts.
void PlayStartGiftVideo(Page& page);
/// The red packet of edition b. The page closes as the video starts.
void PlayRedPacketVideo(Page& page, int videoPoint);
/// A button of the pool in edition c. When the video has been watched, the page gives way to the result
/// page, which is opened with "VideoCash" and "videopointP".
void PlayPoolVideo(Page& page, int videoPoint, int cash);
/// For a day that may be signed. "SetSignCallBack" follows when the video has been paid.
void PlaySignInVideo();

}  // namespace Welfare
}  // namespace lumaloo
