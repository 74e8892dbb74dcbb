/*
 * Registers the component types of the level screens with the component catalog, after those of
 * the HUD, which have a function of their own.
 */
#include "level/components.hpp"

#include "level/entry/pre_level_page.hpp"
#include "level/entry/star_gate_page.hpp"
#include "level/gifts/offer_pages.hpp"
#include "level/gifts/prizes.hpp"
#include "level/gifts/stamina_gifts.hpp"
#include "level/hud/components.hpp"
#include "level/map/level_button.hpp"
#include "level/map/level_map.hpp"
#include "level/map/map_art.hpp"
#include "level/map/replay_list.hpp"
#include "level/results/last_chance_page.hpp"
#include "level/results/victory_page.hpp"
#include "level/settings/pause_page.hpp"
#include "level/settings/settings_page.hpp"
#include "level/shops/bag_page.hpp"
#include "level/shops/diamond_shop.hpp"
#include "level/shops/shop_page.hpp"
#include "level/shops/stamina_shop.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

void RegisterLevelComponents() {
    RegisterHudComponents();
    // Register takes the types themselves as template arguments. A new component of these screens
    // therefore needs its header included above as well as a place in one of the lists.
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog.Register<MapController, MapArt, UICopyItemView, UICopyPosView, CopyAllStarPage,
                     CopyBeforeController, EnoughPage>();
    catalog.Register<VictoryController, DefeatedController, BeforeDefeatedController>();
    catalog.Register<PauseController, SettingController, ShopController, BagListController>();
    catalog.Register<TiliShopController, RubyShopController, RubyShopItemView, PowerBuy, PowerShare>();
    catalog.Register<StartGiftPage, LevelPage, SuperGiftPage, RandomGiftPage, FirstChargePage, SpeRubyPage,
                     PrizeRow>();
}

}  // namespace lumaloo
