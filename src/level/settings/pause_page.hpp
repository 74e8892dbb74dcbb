#pragma once

#include "level/settings/switches.hpp"

namespace lumaloo {

/// Stops game time for as long as it shows.
class PauseController : public SwitchesPage {
public:
    void OnRestart();
    void OnReturn();

    void Bind(Binder& bind) override;

private:
    // Time follows the page's visibility, so it runs again however the page goes.
    void OnEnable() override;
    void OnDisable() override;
    void OnForceClose() override;
    void DoOpen() override;

    /// The level ended in the very moment of the pause, and its result page has taken over.
    bool overtaken_ = false;
};

}  // namespace lumaloo
