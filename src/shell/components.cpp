/*
 * Enters the shell's component classes in the one ComponentCatalog, from which templates know
 * them. The classes are passed as template arguments, grouped by the part of the shell they serve,
 * and their headers are included above for that reason. A new component has to join one of these
 * lists.
 */
#include "shell/components.hpp"

#include "shell/dialogs/start_dialogs.hpp"
#include "shell/login/login_screen.hpp"
#include "shell/main_screen/ui_root.hpp"
#include "shell/rewards/daily_sign_page.hpp"
#include "shell/rewards/packet_page.hpp"
#include "shell/rewards/packet_result_page.hpp"
#include "shell/rewards/spinning_ring.hpp"
#include "shell/rewards/weekly_sign_page.hpp"
#include "shell/rewards/wheel_page.hpp"
#include "shell/update/update_panel.hpp"
#include "shell/wallet/components.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterShellComponents() {
    // The wallet keeps its own list, so a single call covers both.
    RegisterWalletComponents();
    ComponentCatalog::Instance().Register<UIController, InfoController>();
    ComponentCatalog::Instance().Register<LoginController, DailogPanel, UpdatePanel>();
    ComponentCatalog::Instance()
        .Register<ZQQHongBaoScript, HongbaoChangeController, HongbaoChangeController2,
                  HongbaoReceiveController>();
    ComponentCatalog::Instance().Register<SignWeekController, SignRewardController, UISignRewardView>();
    ComponentCatalog::Instance()
        .Register<ZhuanPanController, UIZhuanpanItemView, ZhuanpanAnimation, Rotate_zhuanpan>();
}

}  // namespace lumaloo
