#include "shell/components.hpp"

#include "shell/dialogs/start_dialogs.hpp"
#include "shell/login/login_screen.hpp"
#include "shell/main_screen/ui_root.hpp"
#include "shell/rewards/spinning_ring.hpp"
#include "shell/update/update_panel.hpp"
#include "shell/wallet/components.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterShellComponents() {
    RegisterWalletComponents();
    ComponentCatalog::Instance().Register<UIController, InfoController>();
    ComponentCatalog::Instance().Register<LoginController, DailogPanel, UpdatePanel>();
    ComponentCatalog::Instance().Register<ZQQHongBaoScript>();
}

}  // namespace lumaloo
