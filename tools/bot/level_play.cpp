/*
 * Plays a level from outside, with a `step` from the caller that runs the frames. The waits poll
 * the board's state between steps and give up after a time limit. A move is chosen from a snapshot
 * of the map and the aims of the moment, then carried out as two presses on the map. `PlayOut`
 * repeats this until the level is over, and relies on the level having been started already.
 */
#include "bot/level_play.hpp"

#include "board/components.hpp"
#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "engine/core/clock.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/components.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

constexpr double kThinkingSeconds = 2;
constexpr double kLongestWaitSeconds = 600;

// The condition is tested before each step, so nothing runs when it already holds. The limit is
// measured on the game's clock and not in steps, so `step` has to move that clock on for a hung
// board to be noticed.
void StepUntil(const std::function<void()>& step, const std::function<bool()>& condition) {
    const Clock& clock = Clock::Instance();
    for (const double end = clock.RealSeconds() + kLongestWaitSeconds; !condition(); step()) {
        if (clock.RealSeconds() > end) throw std::runtime_error("gave up waiting for the board");
    }
}

BotAims CurrentAims() {
    const LevelData& level = LevelData::Instance();
    const Map& map = Map::Instance();
    BotAims aims;
    for (const Mission& goal : level.requestMissions) {
        // In tower defence, goal pieces drive the hero however many have been collected.
        if (level.tfData || MissionManager::Instance().StillNeeded(goal.type) > 0)
            aims.goals.insert(goal.type);
    }
    // This assignment replaces the whole set, so it must come before the cells of the path are
    // inserted.
    if (level.tfData) aims.obstacles = {level.tfData->tfDiRenIDs.begin(), level.tfData->tfDiRenIDs.end()};
    for (const Cell cell : map.tafangPath) {
        const UISquareView& square = map.GetSquare(cell);
        if (square.tab_square().CanMove() != 1) aims.obstacles.insert(square.tab_id());
    }
    for (const Ref<UIEliminateItemView>& piece : map.AllPieces()) {
        if (piece->GetBomObj()) aims.timerBombs.push_back(piece->staySquare->Place());
    }
    return aims;
}

}  // namespace

void AddBareBoard() {
    RegisterFoundationComponents();
    RegisterBoardComponents();
    LocalDataBase::InitCopyDatas();
    SceneObject& game = Scene::Instance().Root().CreateChild("Game");
    game.Add<EliminateLogic>();
    game.CreateChild("Board").Add<Map>();
}

void SelectLevel(int level) {
    // Checked before anything is changed, so an unknown level leaves the save and the effects as
    // they were.
    if (!TableManager::GetCopydetailByID(level))
        throw MissingError("there is no level " + std::to_string(level));
    LocalDataBase::Instance().SetSelectCopyLevel(level);
    EffectManager& effects = EffectManager::Instance();
    effects.CreateEffectCache();
    EliminatePlayer& player = EliminatePlayer::Current();
    player.flyIns = effects.Copy(EffectManager::kFlyEffectId);
    player.xuanZhuanIns = effects.Copy(EffectManager::kSpinEffectId);
}

std::optional<BotMove> ChooseMoveNow() {
    return ChooseMove(Map::Instance().Snapshot(), CurrentAims());
}

void TapPieces(BotMove move) {
    Map& map = Map::Instance();
    // Drops any earlier selection, so that the two presses are taken as a pair of their own. Both
    // cells must hold a piece, as the items are dereferenced unchecked.
    PieceSelection::Instance().ResetSelect();
    for (const Cell cell : {move.from, move.to}) map.PressOnItem(*map.GetSquare(cell).item);
}

bool LevelOver() {
    return EliminatePlayer::Current().GetEliminateProcedureManager().IsIn(
        EliminateProcedureType::PROCEDURE_END);
}

LevelOutcome CurrentOutcome() {
    const MissionManager& missions = MissionManager::Instance();
    const bool won = EliminatePlayer::Current().won;
    return {won, won ? missions.GetResultStart() : 0, missions.completedScore};
}

void SkipStory(const std::function<void()>& step) {
    StepUntil(step, [] { return !Map::Instance().Squares().empty(); });
    LevelData::Instance().font_storys.clear();
}

void WaitForBoard(const std::function<void()>& step) {
    // The second test lets a level that ends without asking for input again return instead of
    // running into the time limit.
    StepUntil(step, [] { return EliminatePlayer::Current().WaitsForInput() || LevelOver(); });
}

LevelOutcome PlayOut(const std::function<void()>& step) {
    const Clock& clock = Clock::Instance();
    const EliminatePlayer& player = EliminatePlayer::Current();
    for (WaitForBoard(step); !LevelOver(); WaitForBoard(step)) {
        if (!BoxManager::Instance().OpenText().empty()) BoxManager::Instance().RemoveMessageBox();
        const bool timed = LevelData::Instance().IsTimed();
        // For an untimed level this is the present moment, so the wait below ends without running
        // a step.
        const double decided = clock.RealSeconds() + (timed ? kThinkingSeconds : 0);
        StepUntil(step, [&] { return clock.RealSeconds() >= decided; });
        // The level may have ended while the bot was thinking; the loop then goes back to
        // `WaitForBoard` instead of tapping.
        if (!player.WaitsForInput()) continue;
        TapPieces(ChooseMoveNow().value());
        // Waits for the board to take the swap. Without this, `WaitForBoard` could return at once
        // and the bot would choose again on the same board.
        StepUntil(step, [&] { return !player.WaitsForInput(); });
    }
    return CurrentOutcome();
}

}  // namespace lumaloo
