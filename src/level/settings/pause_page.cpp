/*
 * Freezes the shared clock while the page is enabled, and offers a replay or the way back to the
 * map.
 */
#include "level/settings/pause_page.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "engine/core/clock.hpp"
#include "level/results/level_exits.hpp"

namespace lumaloo {

void PauseController::Bind(Binder& bind) {
    SwitchesPage::Bind(bind);
    bind.Handler("OnRestart", this, &PauseController::OnRestart);
    bind.Handler("OnReturn", this, &PauseController::OnReturn);
}

void PauseController::OnEnable() {
    Clock::Instance().timeScale = 0;
}

void PauseController::OnDisable() {
    // Sets normal speed outright; a different scale from before the pause is not restored.
    Clock::Instance().timeScale = 1;
}

void PauseController::OnForceClose() {
    overtaken_ = EliminatePlayer::Current().GetEliminateProcedureManager().Decided();
}

void PauseController::DoOpen() {
    // Reading the flag also clears it, so just one reopening turns into a close and the next pause
    // shows as usual.
    if (std::exchange(overtaken_, false)) return Close();
    SwitchesPage::DoOpen();
}

void PauseController::OnRestart() {
    ReplayLevel(*this);
}

void PauseController::OnReturn() {
    LeaveLevel(*this);
}

}  // namespace lumaloo
