/*
 * Winds up a level that has been won or lost and then takes the board down. A win first runs
 * through the bonus, in which map callbacks and timed celebration texts take turns in moving the
 * state on, and then stores the stars and opens the pages. A defeat opens its page directly. Both
 * paths stop the clock and finish in the end state, which clears the map and the widget pools
 * once.
 */
#include "board/cycle/states/result_states.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/ports/board_hud.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

// Differs from 0, which marks a level that is open but has no stars yet.
constexpr int kLocked = -1;

/// Every tenth level up to 140 ends a group, whose gift is offered until it has been claimed.
bool EarnsGroupGift(int level) {
    // Level 140 passes and 150 does not, as the bound is exclusive. If the gift of level 20 has
    // been claimed, replaying level 10 or 20 offers nothing, while level 30 does.
    constexpr int kGroupSize = 10;
    constexpr int kEndOfGroups = 150;
    return level % kGroupSize == 0 && level < kEndOfGroups &&
           LocalDataBase::Instance().GetHadGetChargeGift() < level;
}

}  // namespace

void EliminateProcedurePreVictory::OnEnter() {
    EliminateLogic::Instance().StopTimeTick();
    Player().won = true;
    state = PreVictoryState::None;
    duration = 2 * BoardHud::Current().PopUpWaitSeconds();
}

void EliminateProcedurePreVictory::Update(float deltaTime) {
    startTime += deltaTime;
    switch (state) {
        case PreVictoryState::None:
            // The state changes before the call, so that the callback's ShowSpecDone is not
            // overwritten even if it comes at once.
            state = PreVictoryState::ShowSpec;
            return Map::Instance().RemoveSpec([this] { state = PreVictoryState::ShowSpecDone; });
        case PreVictoryState::ShowSpecDone:
            return Celebrate("renwuwancheng", PreVictoryState::ShowMissionComplete);
        case PreVictoryState::ShowMissionComplete:
            if (startTime > duration) Celebrate("bushujiangli", PreVictoryState::ShowStep);
            return;
        case PreVictoryState::ShowStep:
            if (startTime > duration) StartBonus();
            return;
        case PreVictoryState::End: return GoTo(EliminateProcedureType::PROCEDURE_VICTORY);
        case PreVictoryState::ShowSpec:
        // Nothing to do on these frames: a callback from the map ends each of the two states.
        case PreVictoryState::UseStep: return;
    }
}

void EliminateProcedurePreVictory::Celebrate(const char* sprite, PreVictoryState next) {
    // The clock runs in every state, so each text has to start it afresh to get its full duration.
    startTime = 0;
    state = next;
    BoardHud::Current().ShowCelerationDirectlyText(sprite);
}

void EliminateProcedurePreVictory::StartBonus() {
    state = PreVictoryState::UseStep;
    // Using up the moves can leave new combinations, so End is set only after another cascade has
    // settled.
    const auto settle = [this] {
        Map::Instance().EliminateFromCheck([this] { state = PreVictoryState::End; });
    };
    Map::Instance().UseStep(settle, MissionManager::Instance().limitAmount, Player().flyIns);
}

void EliminateProcedureVictory::OnEnter() {
    const int level = LevelData::Instance().currentLevel;
    const int stars = MissionManager::Instance().GetResultStart();
    // A replay with a poorer result keeps the better one.
    if (LocalDataBase::GetCopyStar(level) < stars) LocalDataBase::SetCopyStar(level, stars);

    const bool hasNext = level < LocalDataBase::LevelCount();
    // Only a locked level is set to 0, so winning this one again does not wipe stars already
    // earned on the next.
    if (hasNext && LocalDataBase::GetCopyStar(level + 1) == kLocked) LocalDataBase::SetCopyStar(level + 1, 0);
    PageManager::Instance().OpenPage("VictoryController", "");
    if (hasNext && EarnsGroupGift(level))
        PageManager::Instance().OpenPage("SuperGiftPage", std::to_string(level));
}

void EliminateProcedureVictory::Update(float /*deltaTime*/) {
    GoTo(EliminateProcedureType::PROCEDURE_END);
}

void EliminateProcedurePreDefeated::OnEnter() {
    EliminateLogic::Instance().StopTimeTick();
}

void EliminateProcedurePreDefeated::Update(float /*deltaTime*/) {
    GoTo(EliminateProcedureType::PROCEDURE_DEFEATED);
}

void EliminateProcedureDefeated::OnEnter() {
    // A hero's death leads here directly, with the clock still running.
    EliminateLogic::Instance().StopTimeTick();
    PageManager::Instance().OpenPage("DefeatedController", "");
}

void EliminateProcedureDefeated::Update(float /*deltaTime*/) {
    GoTo(EliminateProcedureType::PROCEDURE_END);
}

void EliminateProcedureEnd::Update(float /*deltaTime*/) {
    // The state is not left from here, so the flag keeps later updates from clearing the board
    // again.
    if (std::exchange(process, true)) return;
    Map::Instance().MapOver();
    WidgetBufferManager::Instance().ClearObjs();
}

}  // namespace lumaloo
