/*
 * Looks for a possible move and reshuffles the board when there is none. A move that is found
 * becomes the player's hint and leads to waiting for input. A dead board is reshuffled after a
 * short delay, and the reshuffle booster does the same at once; both return to the search when the
 * new board is complete.
 */
#include "board/cycle/states/search_states.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/ports/board_hud.hpp"

namespace lumaloo {
namespace {

constexpr float kBannerSeconds = 1.5f;
constexpr float kReshuffleDelaySeconds = 0.5f;

void Reshuffle(EliminatePlayer& player) {
    player.StartGeneMap();
    Map::Instance().ReGenItems();
}

}  // namespace

void EliminateProcedureCheckHit::Update(float /*deltaTime*/) {
    using enum EliminateProcedureType;
    EliminatePlayer& player = Player();
    const bool timed = LevelData::Instance().IsTimed();
    // A timed level that has run out is decided before any search.
    if (timed && MissionManager::Instance().limitAmount <= 0) return player.Decide();
    player.hintItems = Map::Instance().FindNextMove(player.diction);
    GoTo(player.hintItems.empty() ? PROCEDURE_NOMATCHING : PROCEDURE_WAITING_INPUT);
}

void EliminateProcedureNoMatch::OnEnter() {
    animationTimeDelta = kReshuffleDelaySeconds;
    BoardHud::Current().AnimationNoMatch(kBannerSeconds);
}

void EliminateProcedureNoMatch::Update(float deltaTime) {
    EliminatePlayer& player = Player();
    if (animationTimeDelta > 0) {
        animationTimeDelta -= deltaTime;
        // From the next frame on, the other branch waits for the new board.
        if (animationTimeDelta <= 0) Reshuffle(player);
    } else if (player.produceMapCompleted) {
        // This search only tests for a move. PROCEDURE_CHECK_HITS searches again and stores the
        // hint.
        if (Map::Instance().FindNextMove(player.diction).empty()) return player.Decide();
        GoTo(EliminateProcedureType::PROCEDURE_CHECK_HITS);
    }
}

void EliminateProcedureEquipReset::OnEnter() {
    Reshuffle(Player());
}

void EliminateProcedureEquipReset::Update(float /*deltaTime*/) {
    if (Player().produceMapCompleted) GoTo(EliminateProcedureType::PROCEDURE_CHECK_HITS);
}

}  // namespace lumaloo
