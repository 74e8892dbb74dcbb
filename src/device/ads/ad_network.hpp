#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "device/ads/house_ad.hpp"
#include "engine/core/world.hpp"

namespace lumaloo {

enum class AdFormat { Video, Splash, Interstitial, Banner, Feed };

/// The stand-in for an advertising network: it serves house pictures, and can be made to fail.
class AdNetwork : public Service<AdNetwork> {
public:
    enum class Fault { None, LoadFails, ShowFails };

    static constexpr const char* kName = "house";
    /// House pictures earn nothing.
    static constexpr const char* kEcpm = "0";
    static constexpr double kLoadSeconds = 0.2;
    /// In the order of `AdFormat`. The template of each is "Device/" + its name + "Ad".
    static constexpr std::array<std::string_view, 5> kFormatNames{"Video", "Splash", "Interstitial", "Banner",
                                                                  "Feed"};

    /// It holds until it is set again.
    void SetFault(AdFormat format, Fault fault) { SlotOf(format).fault = fault; }
    bool CanLoad(AdFormat format) { return SlotOf(format).fault != Fault::LoadFails; }

    /// False while one of the format is up, and for a full-screen one while the phone has the screen.
    bool HasRoomFor(AdFormat format);
    /// Null when there is no room, or the show fails.
    HouseAd* Show(AdFormat format);
    /// What is on the screen, or null.
    HouseAd* Showing(AdFormat format) { return SlotOf(format).showing.Get(); }
    /// The format that has the whole screen, if any.
    std::optional<AdFormat> FullScreenFormat();

private:
    struct Slot {
        Fault fault = Fault::None;
        Ref<HouseAd> showing;
    };

    Slot& SlotOf(AdFormat format) { return slots_.at(static_cast<size_t>(format)); }

    std::array<Slot, kFormatNames.size()> slots_;
    /// In real seconds.
    double interstitialsRestUntil_ = 0;
};

}  // namespace lumaloo
