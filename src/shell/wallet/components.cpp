/*
 * Enters the component types of these pages in the shared catalogue, in one call that takes them
 * as template arguments, which is why each type's header is included here.
 */
#include "shell/wallet/components.hpp"

#include "shell/profile/profile_page.hpp"
#include "shell/profile/user_labels.hpp"
#include "shell/records/record_lists.hpp"
#include "shell/sharing/qr_panels.hpp"
#include "shell/wallet/binding_panel.hpp"
#include "shell/wallet/process_page.hpp"
#include "shell/wallet/small_wallet_page.hpp"
#include "shell/wallet/withdrawal_page.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterWalletComponents() {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog
        .Register<TiXianController, LiuChengController, WoDeController, ShareController, QianDaoController>();
    // `SubPanel` is entered itself as well as serving as a base, whereas `QrPanel` is only the
    // base of `SharePage` and `KeFuPage`.
    catalog.Register<SubPanel, OpensPanel, AmountSlots, DanJuPanelScript, WxChangeBindPageScript>();
    catalog.Register<JiLuPanel1, JiLuPanel2, JiLuPanel3, JiLuPanel4, SharePage, KeFuPage>();
    catalog.Register<ToTiXianPageScript, SetQGroup, SetUID, SetTuanZhangLevel>();
}

}  // namespace lumaloo
