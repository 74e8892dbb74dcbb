/*
 * Hands the component catalog the types that make up the HUD, the boosters and the guide, in one
 * function with the lists grouped by area. The types are template arguments, so a new component
 * needs its header included here as well as its name in a list.
 */
#include "level/hud/components.hpp"

#include "level/boosters/booster_animation.hpp"
#include "level/boosters/booster_bar.hpp"
#include "level/boosters/booster_button.hpp"
#include "level/boosters/booster_shop.hpp"
#include "level/boosters/purchase_page.hpp"
#include "level/flying/fly_curve.hpp"
#include "level/guide/guide_manager.hpp"
#include "level/hud/goal_banner.hpp"
#include "level/hud/goal_bar.hpp"
#include "level/hud/goal_view.hpp"
#include "level/hud/last_tip.hpp"
#include "level/hud/level_hud.hpp"
#include "level/hud/pop_ups.hpp"
#include "level/hud/ready_go.hpp"
#include "level/hud/score_bar.hpp"
#include "level/hud/story_bubble.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {

// The flying icons of hud_fly_items.hpp are absent because the HUD builds them with make_unique,
// not from a template's component list.
void RegisterHudComponents() {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    catalog.Register<EleUIController, UIMissionView, MissionAnimation, ScoreBar, FlyItemAnmationCurve>();
    catalog.Register<PreMission, MieSheepAnimation, CopyText, EleTextEffect, LastTip>();
    catalog.Register<UIEquipController, UIEquipView, EquipUseEffect>();
    catalog.Register<EquipShopController, EquipShopItemView, BuyEquipEnsure>();
    catalog.Register<GuideManager, GuidePanel, GuideTargets, GuideEleTip, GuideWord, TipGuide>();
}

}  // namespace lumaloo
