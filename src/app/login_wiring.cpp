/*
 * Hands two signals of the game data to the login controller and the update panel, and gives the
 * page manager its login check. The lambdas look their targets up when called.
 */
#include "app/login_wiring.hpp"

#include "foundation/pages/page_manager.hpp"
#include "native/bridge/login_state.hpp"
#include "shell/login/login_screen.hpp"
#include "shell/update/update_panel.hpp"

namespace lumaloo {

void WireLogin() {
    GameData& data = GameData::Instance();
    data.onLoginLost.Connect([] { LoginController::Instance().SetLoginBack(); });
    data.onUpdateRequired.Connect(
        [](std::string url) { UpdatePanel::Instance().ShowSelect(std::move(url)); });
    PageManager::Instance().isLoginFinished = [] { return LoginState::Instance().isLoginFinished; };
}

}  // namespace lumaloo
