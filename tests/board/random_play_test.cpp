// Seeded random play over the game's own levels, with boosters and restarts at any moment.

#include <fmt/core.h>

#include "board/grid/layer_view.hpp"
#include "board/grid/piece_selection.hpp"
#include "board/rules/matches.hpp"
#include "board/rules/moves.hpp"
#include "board_test.hpp"
#include "engine/core/text.hpp"
#include "foundation/pages/page_manager.hpp"

namespace lumaloo {
namespace {

/// Spread over this many tests, which can run side by side.
constexpr int kShards = 6;
/// Shared out among the levels. Set LUMALOO_RANDOM_ACTIONS for a longer hunt.
constexpr int kActions = 360;

class RandomPlay : public BoardTest, public testing::WithParamInterface<int> {
public:
    /// Gives a trace of the boards and scores that it has passed through.
    std::string Play(int level, int actions, uint64_t seed) {
        // The script of actions has its own sequence, apart from the seed of the world. The same
        // script can so be played against different refills.
        RandomSequence dice(seed);
        std::string trace;
        StartLevel(level);
        // The first broken board ends the run, as whatever follows from it would only hide the
        // cause.
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            SCOPED_TRACE(fmt::format("level {}, seed {}, action {}", level, seed, action));
            if (!LevelOver()) Act(dice);
            Step();
            // The restart comes at a random frame, so it also hits pieces that are still falling
            // or going. A level that is over is restarted in any case, since it offers nothing to
            // act on.
            if (LevelOver() || dice.Range(0, 12) == 0) RestartAfter(dice.Range(0, 90));
            Settle();
            // A level may be over again after it has settled, and then has no resting board to
            // check.
            if (LevelOver()) continue;
            ExpectSettledBoard();
            for (const Cell cell : kAllCells)
                trace += fmt::format("{}:{} ", Piece(cell), Square(cell).tab_id());
            trace += fmt::format("{}\n", MissionManager::Instance().completedScore);
        }
        return trace;
    }

private:
    void RestartAfter(int frames) {
        Step(frames);
        // Pages that the end of the level has opened must not stay in front of the new one.
        PageManager::Instance().CloseAllPage();
        Player().ReStartLevel();
    }

    static void Act(RandomSequence& dice) {
        const PlainBoard board = Map::Instance().Snapshot();
        const Cell cell = dice.Pick(board.Where(std::mem_fn(&CellState::CanMoveItemOut)));
        const Cell next = dice.Pick(Neighbors(cell));
        // The first cell has a piece that can move, but its neighbour may be a wall, a gap or a
        // caged piece. Actions on two cells are skipped in that case.
        const bool pair = board[next].CanMoveItemOut();
        EventManager& bus = EventManager::Instance();
        using enum EventDefine;
        switch (dice.Range(0, 10)) {
            case 0: return bus.Fire(dice.Pick<EventDefine>({Step, desStep, ResetItem}));
            case 1:
            case 2:
                return bus.Fire(dice.Pick<EventDefine>({Hammer, Bomb_SameCor, BombRow, BombCol, BombEffect}),
                                Square(cell).item);
            case 3: return pair ? bus.Fire(Exchange, Square(cell).item, Square(next).item) : void();
            case 4: return pair ? TapPieces({cell, next}) : void();
            case 5:
                // Pairs of specials are rare in honest play.
                for (const Cell special : {cell, next}) {
                    if (pair) Square(special).item->ChangedInitID(dice.Pick<int>({10, 21, 32, 40, 40}));
                }
                return pair ? TapPieces({cell, next}) : void();
            // A settled board has at least one move, so value() throws if that rule was broken.
            default: return TapPieces(ChooseMoveNow().value());
        }
    }

    static void ExpectSettledBoard() {
        const Map& map = Map::Instance();
        const PlainBoard board = map.Snapshot();
        for (const Ref<UISquareView>& square : map.Squares()) {
            const LayerView* top = square->GetTopSquareObject();
            if (top) EXPECT_EQ(top->SquareId(), square->tab_id());
            if (square->item) EXPECT_EQ(square->item->staySquare, square);
        }
        // Pieces are looked up in the scene and not through their squares. A piece that its square
        // has forgotten would not be found the other way.
        for (const UIEliminateItemView* piece : map.Object().AllInChildren<UIEliminateItemView>()) {
            ASSERT_TRUE(piece->staySquare) << piece->Object().name;
            EXPECT_EQ(piece->staySquare->item, piece);
            EXPECT_TRUE(piece->Object().Visible());
            EXPECT_TRUE(piece->AtRest());
            EXPECT_LT(Length(piece->Object().position - piece->staySquare->SquarePosition()), 1);
        }
        EXPECT_FALSE(CanDrop(board, FindTopRows(board)));
        EXPECT_TRUE(PlanMatches(board).removed.empty());
        // at(0) throws if no hint was found, so this also checks that a move is left.
        const Cell mover = Player().hintItems.at(0)->staySquare->Place();
        EXPECT_TRUE(IsMove(board, mover, mover + StepToward(Player().diction)));
    }
};

TEST_P(RandomPlay, EveryActionEndsInASettledBoard) {
    const char* setting = std::getenv("LUMALOO_RANDOM_ACTIONS");
    const int levels = static_cast<int>(TableManager::GetCopydetail().size());
    // An unset or unreadable setting falls back to kActions. With 100 levels each gets 360 / 100 =
    // 3 actions, and from 181 levels on the minimum of 2 applies.
    const int actions = std::max(ParseInt(setting ? setting : "").value_or(kActions) / levels, 2);
    // Shard 0 plays levels 1, 7, 13 and so on, shard 1 plays 2, 8, 14, so no level is played
    // twice. The level number serves as the seed, which makes a failure easy to repeat.
    for (int level = 1 + GetParam(); level <= levels; level += kShards) Play(level, actions, level);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, testing::Range(0, kShards));

TEST_F(RandomPlay, TheSameSeedAndScriptGiveTheSamePlay) {
    const std::string first = Play(9, 12, 1);
    Restart();
    EXPECT_EQ(Play(9, 12, 1), first);
    // The seed has to be set before the restart that builds the new world. The script stays the
    // same, so a different trace comes from the game's own random choices.
    options.seed = 2;
    Restart();
    EXPECT_NE(Play(9, 12, 1), first);
}

}  // namespace
}  // namespace lumaloo
