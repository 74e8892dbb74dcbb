/*
 * Plays a level with random swaps, events and restarts, and checks after each action that the
 * settled board is consistent. `PlayAtRandom` lets `Act` do one thing, sometimes restarts in the
 * middle of what follows, waits for the board and then runs `CheckSettledBoard`. A broken rule
 * surfaces as an exception that names the level, seed and action. The choices come from one seeded
 * sequence, so adding or removing a draw changes every later choice for the same seed. The board
 * must be ready for input when play begins.
 */
#include "bot/random_play.hpp"

#include <fmt/core.h>

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/layer_view.hpp"
#include "board/grid/map.hpp"
#include "board/rules/matches.hpp"
#include "board/rules/moves.hpp"
#include "bot/level_play.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/pages/page_manager.hpp"

namespace lumaloo {
namespace {

/// One action in this many is cut short by a restart.
constexpr int kRestartOdds = 12;
// Bounds the random number of frames that run before a restart, so that it can strike at different
// moments of a move.
constexpr int kLatestRestartFrame = 120;

/// Pairs of specials are rare in honest play.
void PlantSpecial(UIEliminateItemView& piece, RandomSequence& dice) {
    const Tab_Element& row = piece.tab_ele();
    piece.ChangedInitID(dice.Pick<int>({row.FourElerow(), row.FourElecol(), row.CrossEle(), row.FiveEle()}));
}

void Act(RandomSequence& dice) {
    const Map& map = Map::Instance();
    const PlainBoard board = map.Snapshot();
    const Cell cell = dice.Pick(board.Where(std::mem_fn(&CellState::CanMoveItemOut)));
    const Cell next = dice.Pick(Neighbors(cell));
    const Ref<UIEliminateItemView> one = map.GetSquare(cell).item;
    const Ref<UIEliminateItemView> other = map.GetSquare(next).item;
    EventManager& bus = EventManager::Instance();

    using enum EventDefine;
    // A roll of 0 fires an event without a piece, 1 or 2 one aimed at a piece, and 3 an exchange
    // of both pieces. A 4 turns both into specials before tapping them, and a 5 taps them as they
    // are, even if nothing matches. Higher rolls leave the move to the bot, as does any roll from
    // 3 up when the neighbour cannot move.
    const int roll = dice.Range(0, 10);
    if (roll == 0) return bus.Fire(dice.Pick<EventDefine>({Step, desStep, ResetItem}));
    if (roll <= 2)
        return bus.Fire(dice.Pick<EventDefine>({Hammer, Bomb_SameCor, BombRow, BombCol, BombEffect}), one);
    if (roll > 5 || !board[next].CanMoveItemOut()) return TapPieces(ChooseMoveNow().value());
    if (roll == 3) return bus.Fire(Exchange, one, other);
    if (roll == 4) {
        // Changing a piece keeps its colour or makes it wild, so no run comes of it.
        PlantSpecial(*one, dice);
        PlantSpecial(*other, dice);
    }
    TapPieces({cell, next});
}

void Require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

void CheckSettledBoard() {
    const Map& map = Map::Instance();
    for (const Ref<UISquareView>& square : map.Squares()) {
        const LayerView* top = square->GetTopSquareObject();
        Require(!top || top->SquareId() == square->tab_id(), "a cell's type is not its top layer's");
        Require(!square->item || square->item->staySquare == square, "a cell's piece stands elsewhere");
    }
    // The loop above starts from the cells and would miss a piece that no cell refers to; this one
    // starts from the pieces in the scene. The link is tested first because the next check follows
    // `staySquare`.
    for (const UIEliminateItemView* piece : map.Object().AllInChildren<UIEliminateItemView>()) {
        const SceneObject& object = piece->Object();
        Require(piece->staySquare && piece->staySquare->item == piece, "a piece has no cell");
        Require(piece->AtRest() && Length(object.position - piece->staySquare->SquarePosition()) < 1,
                "a piece has not arrived");
        Require(object.Visible() && object.scale.x > 0.9f && object.rotation == 0,
                "a piece is not shown properly");
    }
    const PlainBoard board = map.Snapshot();
    Require(!CanDrop(board, FindTopRows(board)), "something can still fall");
    Require(PlanMatches(board).removed.empty(), "a match is left standing");
    const EliminatePlayer& player = EliminatePlayer::Current();
    // `at` throws when there is no hint at all, so a missing hint fails the check too.
    const Cell mover = player.hintItems.at(0)->staySquare->Place();
    Require(IsMove(board, mover, mover + StepToward(player.diction)), "the hint is no move");
}

// Writes each cell as element and square, so element 105 on square 3 gives "105:3 ", and ends the
// line with the score. Traces of two runs can thus be compared as text.
std::string DescribeBoard() {
    std::string line;
    for (const Ref<UISquareView>& square : Map::Instance().Squares()) {
        line += fmt::format("{}:{} ", square->State().elementId, square->tab_id());
    }
    return line + fmt::format("{}\n", MissionManager::Instance().completedScore);
}

}  // namespace

std::string PlayAtRandom(int actions, uint64_t seed, const std::function<void()>& step) {
    RandomSequence dice(seed);
    std::string trace;
    for (int action = 0; action < actions; ++action) try {
            if (!LevelOver()) Act(dice);
            step();
            // A finished level is restarted every time, and no number is drawn for the odds then.
            if (LevelOver() || dice.Range(0, kRestartOdds) == 0) {
                for (int frames = dice.Range(0, kLatestRestartFrame); frames > 0; --frames) step();
                PageManager::Instance().CloseAllPage();
                EliminatePlayer::Current().ReStartLevel();
                SkipStory(step);
            }
            WaitForBoard(step);
            // A level that is over need not have come to rest with a valid hint, so only a board
            // still in play is checked.
            if (!LevelOver()) CheckSettledBoard();
            trace += DescribeBoard();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("level {}, seed {}, action {}: {}",
                                                 LevelData::Instance().currentLevel, seed, action,
                                                 error.what()));
        }
    return trace;
}

}  // namespace lumaloo
