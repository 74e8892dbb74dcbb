/*
 * Registers the script commands that set how advertisements behave and that watch a video or skip
 * it. Formats go by their names in AdNetwork's table, both when a script names one and when
 * `state` tells which one fills the screen. Whenever the game starts, restarts included,
 * interstitials are set to fail, and they stay so until a script changes that with `ad`.
 */
#include <algorithm>

#include "device/ads/ad_network.hpp"
#include "drive/commands.hpp"
#include "drive/finger.hpp"
#include "foundation/boxes/box_manager.hpp"

namespace lumaloo {
namespace {

using Fault = AdNetwork::Fault;

/// Longer than the gates before a video, and than its settlement.
constexpr double kExchangeSeconds = 1;

AdFormat FormatNamed(const std::string& name) {
    const auto& names = AdNetwork::kFormatNames;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw DriveError("there is no advertisement " + name);
    // The position in the table becomes the enum value, so the names must stand in the order of
    // AdFormat.
    return static_cast<AdFormat>(found - names.begin());
}

Fault FaultNamed(const std::string& name) {
    if (name == "works") return Fault::None;
    if (name == "load-fails") return Fault::LoadFails;
    if (name == "show-fails") return Fault::ShowFails;
    throw DriveError(name + " is none of works, load-fails and show-fails");
}

// The video must have been asked for before this. If none plays after the first wait, the text of
// the open box goes into the error, as it may tell the reason.
void SitThroughVideo(Driver& driver, bool skip) {
    const auto playing = [] { return AdNetwork::Instance().Showing(AdFormat::Video) != nullptr; };
    driver.Wait(kExchangeSeconds);
    if (!playing()) throw DriveError("no video plays: " + BoxManager::Instance().OpenText());
    if (skip) Tap(driver, "VideoAd/Skip");
    driver.WaitUntil([&] { return !playing(); }, "the end of the video");
    driver.Wait(kExchangeSeconds);
}

}  // namespace

void AddAdCommands(Driver& driver) {
    // An interstitial would stop any script that closes a page, and change its diamonds.
    driver.onGameStarted.Connect(
        [] { AdNetwork::Instance().SetFault(AdFormat::Interstitial, Fault::LoadFails); });
    driver.describers.emplace_back([](Json& state) {
        const std::optional<AdFormat> format = AdNetwork::Instance().FullScreenFormat();
        state.Set("ad", std::string(format ? AdNetwork::kFormatNames.at(static_cast<size_t>(*format)) : ""));
    });
    driver.AddCommand("ad FORMAT BEHAVIOUR", [&driver](const Driver::Arguments& arguments) {
        AdNetwork::Instance().SetFault(FormatNamed(arguments[0]), FaultNamed(arguments[1]));
        // The script goes on only after two load times of simulated time.
        driver.Wait(2 * AdNetwork::kLoadSeconds);
        return Json();
    });
    for (const bool skip : {false, true}) {
        // `skip` is captured by value, because the action runs long after this loop has ended.
        driver.AddCommand(skip ? "skip-video" : "watch-video", [&driver, skip](const Driver::Arguments&) {
            SitThroughVideo(driver, skip);
            return Json();
        });
    }
}

}  // namespace lumaloo
