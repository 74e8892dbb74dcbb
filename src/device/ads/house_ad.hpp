#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace lumaloo {

/// One of the game's own pictures, standing where a network would put its advertisement.
class HouseAd : public Component {
public:
    /// Takes it off the screen, and emits `onClosed`.
    void Close();
    /// Its countdown has run out.
    bool Finished() const { return seconds_ > 0 && shownSeconds_ >= seconds_; }
    bool Clicked() const { return clicked_; }

    void Bind(Binder& bind) override;

    Signal<> onClicked;
    Signal<> onClosed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float deltaSeconds) override;
    void ShowCountdown() const;
    void Click();

    /// The game stands still under it.
    bool pausesGame_ = false;
    bool backKeyCloses_ = false;
    /// After this long it closes by itself; 0 for never.
    float seconds_ = 0;
    float shownSeconds_ = 0;
    bool clicked_ = false;
    Ref<Label> countdown_;
    Ref<ProgressBar> progress_;
};

}  // namespace lumaloo
