#pragma once

#include "api/game_data.hpp"

namespace lumaloo {

/// How far the login has come. The login screen writes it; it stands this low so that the
/// advertisements can read it.
class LoginState : public Service<LoginState> {
public:
    /// Sends the player back to the login screen.
    static void SetLoginBack() { GameData::Instance().onLoginLost.Emit(); }

    /// From the end of the after-login chain until the player is sent back.
    bool isLoginFinished = false;
    /// The player was sent back at some time in this run.
    bool isRiskBack = false;
    /// The server inside the game has no address yet, so the first requests must wait.
    bool serverStarting = false;

    /// `isLoginFinished` has just been set.
    Signal<> onFinished;
    /// `isLoginFinished` has just been cleared, and the pages are about to close.
    Signal<> onSentBack;
};

}  // namespace lumaloo
