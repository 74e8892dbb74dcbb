/*
 * Connects the advertisements and gives the board its last-chance video, whose callback passes an
 * amount to `MissionManager::ChangeLimit`.
 */
#include "app/ads_wiring.hpp"

#include "board/goals/mission_manager.hpp"
#include "board/ports/welfare_offer.hpp"
#include "native/ads/advertising.hpp"
#include "native/ads/welfare.hpp"

namespace lumaloo {
namespace {

class LastChanceOffer : public WelfareOffer {
    void PlayWelfareAd(bool isTimeMode) override {
        Welfare::PlayLastChanceVideo(isTimeMode,
                                     [](int amount) { MissionManager::Instance().ChangeLimit(amount); });
    }
};

}  // namespace

void WireAds() {
    Advertising::Instance().Connect();
    // The board knows just the `WelfareOffer` interface; the provider owns this object.
    Provided<WelfareOffer>::Own(std::make_unique<LastChanceOffer>());
}

}  // namespace lumaloo
