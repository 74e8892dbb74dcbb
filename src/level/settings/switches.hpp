#pragma once

#include "foundation/pages/page.hpp"
#include "foundation/save/save_kinds.hpp"

namespace lumaloo {

/// Turns the music and the sound effects on or off, as their stored switches say.
void ApplySoundSwitches();

/// What the pause and the settings page share: the three switches and the contact panel.
class SwitchesPage : public Page {
public:
    void OnMusic() { Flip(SystemLock::Music); }
    /// The sound effects.
    void OnMusicPlus() { Flip(SystemLock::MusicP); }
    void OnPower() { Flip(SystemLock::Power); }
    void LinkUs() { LinkObj->SetActive(true); }
    void OnCloseLink() { LinkObj->SetActive(false); }
    /// Back to what lies beneath.
    void OnHelp() { Close(); }

    void Bind(Binder& bind) override;

protected:
    void DoOpen() override;

private:
    void Flip(SystemLock lock) const;
    /// Shows the stored switches, and applies them.
    void OnFreshUI() const;

    /// Each has the children "close", its off mark, and "label".
    Ref<SceneObject> music, musicP, power;
    Ref<SceneObject> LinkObj;
};

}  // namespace lumaloo
