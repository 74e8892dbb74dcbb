/*
 * Runs one picture advertisement from its appearance to its removal: it counts real seconds, shows
 * what is left, and closes itself at the limit, on request or on the blocked back key. While one
 * that pauses the game is enabled, the clock stays suspended and the back key blocked; disabling
 * it undoes both.
 */
#include "device/ads/house_ad.hpp"

#include <cmath>

#include "device/screen/phone_screen.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/binder.hpp"
#include "ui/input/input.hpp"

namespace lumaloo {

void HouseAd::Bind(Binder& bind) {
    bind.Value("pausesGame", pausesGame_);
    bind.Value("backKeyCloses", backKeyCloses_);
    bind.Value("seconds", seconds_);
    bind.OptionalField("countdown", countdown_);
    bind.OptionalField("progress", progress_);
    bind.Handler("Close", this, &HouseAd::Close);
    bind.Handler("Click", this, &HouseAd::Click);
}

void HouseAd::OnEnable() {
    ShowCountdown();
    if (!pausesGame_) return;
    Clock::Instance().suspended = true;
    Input::Instance().backKeyBlocked = true;
    if (backKeyCloses_) Input::Instance().onBlockedBack.Connect(*this, [this] { Close(); });
}

void HouseAd::OnDisable() {
    if (!pausesGame_) return;
    Clock::Instance().suspended = false;
    Input::Instance().backKeyBlocked = false;
    Input::Instance().onBlockedBack.Disconnect(*this);
}

void HouseAd::OnFrame(float /*deltaSeconds*/) {
    if (seconds_ <= 0) return PauseFrames();
    // Real time, because the advertisement may itself have suspended the clock.
    shownSeconds_ += Clock::Instance().RealDeltaSeconds();
    if (Finished()) return Close();
    ShowCountdown();
}

void HouseAd::ShowCountdown() const {
    // Rounded up: with 5 seconds set and 0.2 shown, 4.8 reads as 5.
    if (countdown_)
        countdown_->SetPlainText(std::to_string(static_cast<int>(std::ceil(seconds_ - shownSeconds_))));
    if (progress_) progress_->SetValue(shownSeconds_ / seconds_);
}

void HouseAd::Click() {
    clicked_ = true;
    PhoneScreen::Instance().ShowToast(PhoneText("ad.leads_nowhere"));
    onClicked.Emit();
}

void HouseAd::Close() {
    // A repeated call ends here, so `onClosed` is not emitted again.
    if (!Live()) return;
    Object().Destroy();
    onClosed.Emit();
}

}  // namespace lumaloo
