/*
 * Lets the player flip the stored switches and makes the sound follow them. The save is the only
 * place that holds their state: Flip writes there, and OnFreshUI reads it back, redraws all three
 * and applies the sound. The pages that share this code therefore can't disagree.
 */
#include "level/settings/switches.hpp"

#include "foundation/audio/music_player.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/save/local_save.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

bool IsOn(SystemLock lock) {
    return LocalDataBase::Instance().GetSysState(lock);
}

void ShowSwitch(const SceneObject& view, SystemLock lock, const char* onKey, const char* offKey) {
    view.Child("close").SetActive(!IsOn(lock));
    view.Child("label").Get<Label>().SetKey(IsOn(lock) ? onKey : offKey);
}

}  // namespace

// Needs no page, so it can be called wherever the stored state has to take effect. The music is
// opened or closed, while the effects only change their volume between 1 and 0.
void ApplySoundSwitches() {
    AudioManger& music = AudioManger::Instance();
    IsOn(SystemLock::Music) ? music.Open() : music.Close();
    SoundEffect::Instance().TurnVolume(IsOn(SystemLock::MusicP) ? 1 : 0);
}

void SwitchesPage::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("music", music);
    bind.Field("musicP", musicP);
    bind.Field("power", power);
    bind.Field("LinkObj", LinkObj);
    bind.Handler("OnMusic", this, &SwitchesPage::OnMusic);
    bind.Handler("OnMusicPlus", this, &SwitchesPage::OnMusicPlus);
    bind.Handler("OnPower", this, &SwitchesPage::OnPower);
    bind.Handler("LinkUs", this, &SwitchesPage::LinkUs);
    bind.Handler("OnCloseLink", this, &SwitchesPage::OnCloseLink);
    bind.Handler("OnHelp", this, &SwitchesPage::OnHelp);
}

void SwitchesPage::DoOpen() {
    // The panel may have been left open at the last visit, so each opening starts with it closed.
    OnCloseLink();
    OnFreshUI();
}

void SwitchesPage::Flip(SystemLock lock) const {
    LocalDataBase::Instance().SetSysState(lock, !IsOn(lock));
    OnFreshUI();
}

void SwitchesPage::OnFreshUI() const {
    ShowSwitch(*music, SystemLock::Music, "SET_001", "SET_002");
    ShowSwitch(*musicP, SystemLock::MusicP, "SET_003", "SET_004");
    ShowSwitch(*power, SystemLock::Power, "SET_005", "SET_006");
    // Runs on every refresh, even after a flip of the power switch, so music that is already on
    // gets Open again.
    ApplySoundSwitches();
}

}  // namespace lumaloo
