/*
 * Gives a losing player the choice to pay and play on or to accept the defeat. Opening shows how
 * far the goal was reached and picks the product by whether the level is timed. Diamonds are taken
 * at once, while money is confirmed later through a callback; both paths meet in BuyTimesOk, which
 * sets the board going again. Refusing ends in OnCalcleBtn, which moves the level on to its defeat
 * procedure.
 */
#include "level/results/last_chance_page.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "level/shops/diamond_shop.hpp"
#include "level/shops/payment.hpp"
#include "ui/layout/grid.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

/// The offer leaves the player a diamond.
constexpr int kDiamondsAsked = 30;
constexpr int kDiamondsTaken = 29;
/// The diamond pack for a player who has too few.
constexpr int kSuggestedPack = 2;

// Asks for the product id directly, because CanBuy would also show the player a message.
bool IsOnSale(int tabId) {
    return !RubyShopController::GetProductIDByTabID(tabId).empty();
}

}  // namespace

void BeforeDefeatedController::Bind(Binder& bind) {
    Page::Bind(bind);
    bind.Field("costRMB", costRMB);
    bind.Field("grid", grid);
    bind.Field("mission", mission);
    bind.Field("score", score);
    bind.Field("title", title);
    bind.Handler("CostRuby", this, &BeforeDefeatedController::CostRuby);
    bind.Handler("OnOkBtn", this, &BeforeDefeatedController::OnOkBtn);
    bind.Handler("OnCalcleBtn", this, &BeforeDefeatedController::OnCalcleBtn);
}

void BeforeDefeatedController::DoOpen() {
    ShowStatus();
    ShowOffers();
}

void BeforeDefeatedController::ShowStatus() const {
    // Activates the status that is passed in and hides the other one, so mission and score never
    // show together.
    const auto show = [this](SceneObject& status, bool reached, std::string words) {
        mission->SetActive(mission == &status);
        score->SetActive(score == &status);
        status.Child("open").SetActive(reached);
        status.Child("close").SetActive(!reached);
        status.Child("Label").Get<Label>().SetText(std::move(words));
    };
    const LevelData& level = LevelData::Instance();
    const MissionManager& missions = MissionManager::Instance();
    // The mode is tested first, so a TAFANG level shows its own text even if it also asks for a
    // score. A level that asks for no score shows its mission. Otherwise the score counts: asked
    // for 5000 with 4200 made, the "close" mark shows and the text names 5000.
    if (level.mode == CopyMode::TAFANG) return show(*mission, false, TextOf("L_1009"));
    if (level.requestScore <= 0) return show(*mission, missions.IsGetEnoughMission(), TextOf("L_1007"));
    show(*score, level.requestScore < missions.completedScore,
         TextOf("L_1006", {std::to_string(level.requestScore)}));
}

void BeforeDefeatedController::ShowOffers() {
    const bool timed = LevelData::Instance().IsTimed();
    // Kept in a member because OnOkBtn buys this same product later.
    currentTabRubyID = timed ? SystemConfig::addSecondShangping : SystemConfig::stepShangping;
    title->SetSprite(timed ? titleTime : titleStep);
    title->MakePixelPerfect();
    // With 29 diamonds the money offer shows if the product is on sale; with 30 it is hidden. The
    // grid is laid out afterwards, once it is settled which offers are visible.
    costRMB->SetActive(IsOnSale(currentTabRubyID) && DiamondsHeld() < kDiamondsAsked);
    grid->Reposition();
}

void BeforeDefeatedController::CostRuby() {
    if (DiamondsHeld() >= kDiamondsAsked) {
        PayDiamonds(kDiamondsTaken);
        return BuyTimesOk();
    }
    BoxManager::Instance().ShowPopupMessage(TextOf("L_1020"));
    // If the suggested pack can't be bought either, the level is given up at once. Otherwise the
    // pack's page opens and this page is not closed here.
    if (!IsOnSale(kSuggestedPack)) return OnCalcleBtn();
    PageManager::Instance().OpenPage("SpeRubyPage", "tab_rubyID=" + std::to_string(kSuggestedPack));
}

void BeforeDefeatedController::OnOkBtn() {
    if (!RubyShopController::CanBuy(currentTabRubyID)) return;
    // The answer can arrive after the page is gone, so the callback holds a Ref and tests it
    // before the call.
    PayMoney(*this, currentTabRubyID, [page = Ref(this)](int /*tabId*/) {
        if (page) page->BuyTimesOkCostMoney();
    });
}

void BeforeDefeatedController::BuyTimesOkCostMoney() {
    if (PageManager::Instance().CurrentPage() == this) BuyTimesOk();
}

void BeforeDefeatedController::BuyTimesOk() {
    Close();
    // Set before the event fires, so that listeners already find the purchase marked. The hit
    // check comes last, after the extra moves or seconds have been announced.
    EliminatePlayer::Current().buy = true;
    EventManager::Instance().Fire(LevelData::Instance().IsTimed() ? EventDefine::add_time_30s
                                                                  : EventDefine::Step);
    EliminateLogic::Instance().StartEleCheckHits();
}

void BeforeDefeatedController::OnCalcleBtn() {
    Close();
    EliminatePlayer::Current().GetEliminateProcedureManager().ChangProcedure(
        EliminateProcedureType::PROCEDURE_DEFEATED);
}

}  // namespace lumaloo
