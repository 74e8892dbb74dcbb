#pragma once

#include "level/settings/switches.hpp"

namespace lumaloo {

class InputField;

/// The switches, the agreements, the way out of the game, and the testers' console ("GM").
class SettingController : public SwitchesPage {
public:
    /// Runs what has been typed into the console.
    void GMParse();
    void OnExit();
    // The user agreement and the privacy policy.
    void ShowYHXY();
    void ShowYSXY();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;

    Ref<SceneObject> gmObj;
    Ref<InputField> inputLabel;
};

}  // namespace lumaloo
