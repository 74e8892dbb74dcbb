#include "device/ads/ad_network.hpp"

#include <fmt/core.h>

#include "device/screen/phone_screen.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/scene.hpp"
#include "ui/input/input.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {
namespace {

/// No interstitial comes on the heels of another full-screen advertisement.
constexpr double kRestSeconds = 15;

bool FillsScreen(AdFormat format) {
    return format != AdFormat::Banner && format != AdFormat::Feed;
}

}  // namespace

bool AdNetwork::HasRoomFor(AdFormat format) {
    if (!FillsScreen(format)) return !Showing(format);
    if (format == AdFormat::Interstitial && Clock::Instance().RealSeconds() < interstitialsRestUntil_)
        return false;
    // The phone's sheets hold the back key as its advertisements do.
    return !Input::Instance().backKeyBlocked;
}

HouseAd* AdNetwork::Show(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.fault == Fault::ShowFails || !HasRoomFor(format)) return nullptr;
    // A banner or feed lies among the game's own layers, so that a box is never hidden behind one.
    SceneObject& parent = FillsScreen(format) ? PhoneScreen::Instance().Layer() : Scene::Instance().Root();
    const std::string path = fmt::format("Device/{}Ad", kFormatNames.at(static_cast<size_t>(format)));
    slot.showing = Template::Load(path).Instantiate(parent).Get<HouseAd>();
    slot.showing->onClosed.Connect(*this, [this, format] {
        SlotOf(format).showing = {};
        if (FillsScreen(format)) interstitialsRestUntil_ = Clock::Instance().RealSeconds() + kRestSeconds;
    });
    return slot.showing.Get();
}

std::optional<AdFormat> AdNetwork::FullScreenFormat() {
    for (const AdFormat format : {AdFormat::Video, AdFormat::Splash, AdFormat::Interstitial}) {
        if (Showing(format)) return format;
    }
    return {};
}

}  // namespace lumaloo
