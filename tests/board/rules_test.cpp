/*
 * Feeds small boards written as text to the rules and compares the answers with expected cells,
 * counts and ids. ReadBoard turns the text into a plain board, with its last line as row 0, and
 * the rules work on that value without a running level. Most checks are tables of cases, and one
 * compares two searches for a move on random boards. The boards are kept free of other matches, so
 * each number follows from the pieces that are written out.
 */
#include <gmock/gmock.h>

#include "board/rules/areas.hpp"
#include "board/rules/matches.hpp"
#include "board/rules/moves.hpp"
#include "board/rules/production.hpp"
#include "board/rules/walkers.hpp"
#include "bot/bot.hpp"
#include "support/world_test.hpp"
#include "text_board.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rules = WorldTest;

TEST_F(Rules, RunsTurnTheirPivotIntoTheSpecialOfTheirShape) {
    // The pivot that turns into a special is listed under changes and not counted as removed, so a
    // run of four removes 3. Without picked cells the rule chooses the pivot, {0, 4} in the second
    // case. With them it is the cell that was swapped into the run, {0, 2} in the third.
    const struct {
        const char* board;
        size_t removed;
        std::vector<std::pair<Cell, int>> changes;
        PickedCells picked;
    } cases[] = {
        {"R R R", 3, {}},
        {"? ? R R R R", 3, {{{0, 4}, 10}}},
        {"? ? R R R R", 3, {{{0, 2}, 10}}, {Cell{1, 2}, Cell{0, 2}}},
        {"R \n R \n R \n R", 3, {{{2, 0}, 20}}},
        {"R R R R R R", 5, {{{0, 2}, 40}}},
        {"R \n R \n R R R", 4, {{{0, 0}, 30}}},
        {"R R- R|", 3, {}},
        // A special pivot of four sweeps its row and goes, but sweeps its column and stays.
        {"R R R* R", 9, {}},
        {"R \n R* \n R \n R", 8, {{{2, 0}, 20}}},
        // Wild pieces do not match each other, and a bramble hides the piece under it.
        {"W W W", 0, {}},
        {"R R R:41 R R", 0, {}},
        {"R R:21 R", 3, {}},
        // A piece that can still fall breaks a run, except in the two lowest rows.
        {"R R R \n ? ? ? \n ? ? .", 0, {}},
        {"R R R \n ? ? .", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        const MatchPlan plan = PlanMatches(ReadBoard(c.board), c.picked);
        std::vector<std::pair<Cell, int>> changes;
        changes.reserve(plan.changes.size());
        for (const auto& change : plan.changes) changes.emplace_back(change.cell, change.elementId);
        EXPECT_EQ(plan.removed.size(), c.removed);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(Rules, TheHintIsTheFirstMoveInSearchOrder) {
    using enum SwipeDirection;
    const struct {
        const char* board;
        // The piece to move comes first, then the pieces it would join.
        CellList cells;
        // Left together with an empty list stands for no move.
        SwipeDirection direction;
    } cases[] = {
        {"? ? R \n R R B", {{1, 2}, {0, 1}, {0, 0}}, Down},
        {"? R ? \n R B R", {{1, 1}, {0, 0}, {0, 2}}, Down},
        {"R B R \n ? R ?", {{0, 1}, {1, 0}, {1, 2}}, Up},
        {"? ? R \n R R B R R", {{1, 2}, {0, 1}, {0, 0}, {0, 3}, {0, 4}}, Down},
        {"? W ? \n ?", {{1, 1}, {1, 2}}, Right},
        {"? R* \n ? W ?", {{0, 1}, {1, 1}}, Up},
        {"R- B|", {{0, 0}, {0, 1}}, Right},
        {"R- \n B|", {{0, 0}, {1, 0}}, Up},
        {"?", {}, Left},
        // Moves that the player could not make.
        {"? ? R:21 \n R R B", {}, Left},
        {"R- B|:21", {}, Left},
        {"?:21 \n W ?:21", {}, Left},
        {"? \n W ?:21", {{0, 0}, {1, 0}}, Up},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        const Hint hint = FindHint(ReadBoard(c.board));
        EXPECT_EQ(hint.cells, c.cells);
        EXPECT_EQ(hint.direction, c.direction);
    }
}

TEST_F(Rules, TheHintFindsAMoveExactlyWhenThereIsOne) {
    // Repeated entries weight the draw: the five base kinds fill 15 of the 18 places, so moves and
    // dead boards both turn up.
    const std::vector<int> elements{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 1, 2, 3, 4, 10, 21, 50};
    const std::vector<int> squares{1, 1, 1, 11, 21, 21, 41};
    RandomSequence random(7);
    int dead = 0;
    for (int round = 0; round < 400; ++round) {
        PlainBoard board;
        for (const Cell cell : kAllCells) {
            // A corner of four rows by five columns is small enough to be without a move fairly
            // often.
            const bool used = cell.row < 4 && cell.col < 5;
            board[cell] =
                used ? CellState::Of(random.Pick(squares), random.Pick(elements)) : CellState::Of(0);
        }
        // A board that rests has no runs, and the hint is not asked about any other.
        if (!FindRuns(board).empty()) continue;
        const Hint hint = FindHint(board);
        // ChooseMove searches for moves as well, so the two have to agree on whether there is one.
        ASSERT_EQ(hint.cells.empty(), !ChooseMove(board, {})) << round;
        dead += hint.cells.empty();
        if (!hint.cells.empty())
            EXPECT_TRUE(IsMove(board, hint.cells[0], hint.cells[0] + StepToward(hint.direction)));
    }
    // Without enough dead boards, the comparison above would say little about the empty hint.
    EXPECT_GT(dead, 20);
}

TEST_F(Rules, AreasHaveTheirShapesAndSpareWhatTheyMayNotTake) {
    const PlainBoard open = ReadBoard("?");
    // Size 1 reaches two steps along rows and columns together, 13 cells in all. Size 2 is a
    // square of 7 x 7 without its corners, 45 cells. In the corner of the board, 3 + 2 + 1 cells
    // are left of the first.
    EXPECT_EQ(GetAffectArroundEle(open, {4, 4}, 1).size(), 13);
    EXPECT_EQ(GetAffectArroundEle(open, {4, 4}, 2).size(), 45);
    EXPECT_EQ(GetAffectArroundEle(open, {0, 0}, 1).size(), 6);
    // The A, the wall and the piece under 41 are spared, which leaves 6 of 9. The cage 21 does not
    // protect its piece here, but it does in the colour area below.
    EXPECT_EQ(GetAffectRowEle(ReadBoard("A # R:41 R:21"), 0).size(), 6);
    EXPECT_THAT(ColorArea(ReadBoard("R R:21 R-"), 0), ElementsAre(Cell{0, 0}, Cell{0, 2}));
    EXPECT_EQ(WholeBoardArea(ReadBoard("A R:41")).size(), 80);

    // A bomb with a line special clears three lines around the cell of the line special, cut off
    // at the edge. For R* B| these are columns 0 to 2, or 27 cells, and for R| B* just columns 0
    // and 1, or 18. R- B- takes row 0 and both columns: 9 + 8 + 8 = 25.
    const std::pair<const char*, size_t> pairs[] = {
        {"R* B*", 15}, {"R| B*", 18}, {"R* B|", 27}, {"R* B-", 18}, {"R- B-", 25}};
    for (const auto& [board, size] : pairs)
        EXPECT_EQ(PairArea(ReadBoard(board), {0, 0}, {0, 1}).size(), size) << board;
}

TEST_F(Rules, PiecesFallStraightOverGapsAndSlideUnderWalls) {
    const struct {
        const char* board;
        Cell from;
        std::optional<Cell> to;
    } cases[] = {
        {"R \n _ \n _ \n .", {3, 0}, Cell{0, 0}},
        {"R \n x \n .", {2, 0}, {}},
        {"R:21 \n .", {1, 0}, {}},
        {"R # B \n ? . ?", {1, 0}, Cell{0, 1}},
        {"# R # \n . ? .", {1, 1}, Cell{0, 0}},
        {"R B:21 \n ? .", {1, 0}, Cell{0, 1}},
        // An open column fills itself.
        {"R . \n ? .", {1, 0}, {}},
    };
    // The cell given is that of the piece, and the answer is where it lands. A slide needs
    // something that keeps the next column from filling, such as a wall or a caged piece. With
    // both sides free, as in the fifth case, it goes left.
    for (const auto& c : cases) EXPECT_EQ(DropTarget(ReadBoard(c.board), c.from), c.to) << c.board;
}

TEST_F(Rules, ColumnsRefillAtTheirTopWhenNothingBarsIt) {
    const PlainBoard board = ReadBoard("_ x .:31 . \n . . ? ? \n ? \n ? \n ? \n ? \n ? \n ? \n A");
    const TopRows top = FindTopRows(board);
    // The gap in column 0 and the x in column 1 both lower the top row to 7, but new pieces pass
    // the gap and not the x. Layer 31 keeps row 8 as the top of its column and still bars new
    // pieces.
    EXPECT_THAT(top, ElementsAre(7, 7, 8, 8, 8, 8, 8, 8, 8));
    EXPECT_TRUE(Spawns(board, {7, 0}, top));
    EXPECT_FALSE(Spawns(board, {7, 1}, top));
    EXPECT_FALSE(Spawns(board, {8, 2}, top));
    EXPECT_TRUE(Spawns(board, {8, 3}, top));
    EXPECT_TRUE(LeavesBoard(board, {0, 0}));
    EXPECT_FALSE(CanDrop(ReadBoard("A \n ?"), FindTopRows(PlainBoard())));
}

TEST_F(Rules, NewPiecesKeepTheRulesForAsLongAsTheyLeaveACandidate) {
    const auto candidates = [](const char* text, Cell cell, std::vector<CopyElement> list) {
        const PlainBoard board = ReadBoard(text);
        return Candidates(board, cell, {std::move(list), FindTopRows(board)});
    };
    // Kind 0 is out because of the R on the left, and 50 because the cell is not in the top row.
    // In the next case the R under 41 is hidden, so it does not rule out 0.
    EXPECT_THAT(candidates("R . R:41", {0, 1}, {{0}, {1}, {50}}), ElementsAre(1));
    EXPECT_THAT(candidates("B . R:41", {0, 1}, {{0}, {1}}), ElementsAre(0));
    EXPECT_THAT(candidates(".:21", {0, 0}, {{0}, {60}}), ElementsAre(0));
    // One A is on the board and its cap is 2, so another may come. The next case already has two,
    // and 50 drops out.
    EXPECT_THAT(candidates("A", {8, 0}, {{0}, {50, 2}, {51, -1, 3, 3}}), ElementsAre(0, 50));
    EXPECT_THAT(candidates("A A", {8, 0}, {{0}, {50, 2}}), ElementsAre(0));
    // The colour rule gives way by degrees, then the caps.
    EXPECT_THAT(candidates("R R . B", {0, 2}, {{0}, {1}}), ElementsAre(1));
    // Kind 0 would complete three R, but kind 1 has a cap of zero. The colour rule yields before
    // the cap does, so 0 is chosen.
    EXPECT_THAT(candidates("R R .", {0, 2}, {{0}, {1, 0}}), ElementsAre(0));
    EXPECT_THAT(candidates(".", {0, 0}, {{1, 0}}), ElementsAre(1));
    // Even an empty list gives a piece, so a cell is never left without a candidate.
    EXPECT_THAT(candidates(".", {0, 0}, {}), ElementsAre(0));

    const PlainBoard board = ReadBoard(".");
    EXPECT_THAT(Candidates(board, {0, 0}, {{{0}, {60, 1}}, FindTopRows(board), {{0, 60}}}), ElementsAre(0));
}

TEST_F(Rules, ADropBagGoesByItsRunningSum) {
    assetFolder.Write("Table/drop.txt", "1\t1\t30\t7\t1\t30\t8\t-1\t40\t9\t1\t40\t10\n");
    const Tab_Drop& bag = *TableManager::GetDropByID(1);
    // The running sums are 30, 60, 100 and 140. A roll of 29 is below 30 and gives 7, while 30
    // belongs to the second entry. A roll of 60 reaches the third, whose -1 gives nothing.
    EXPECT_EQ(OpenDropBag(bag, 29)->giftID, 7);
    EXPECT_EQ(OpenDropBag(bag, 30)->giftID, 8);
    EXPECT_FALSE(OpenDropBag(bag, 60));
}

TEST_F(Rules, TheHeroFollowsHisPathAndEnemiesCloseIn) {
    // The hero starts on 51 and walks over 50 and 53 to 52. Squares 62 and 61 are the enemies.
    const TFData layout{51, 52, {50, 53}, {62, 61}};
    const PlainBoard board = ReadBoard(R"(
        ?    ?:53 .:52 .:61
        ?    ?:50 ?    #
        ?:50 .:51 ?:50 ?    .:62)");
    // The 50 squares on both sides of the hero lead nowhere and are not part of the path.
    EXPECT_THAT(FindHeroPath(board, layout), ElementsAre(Cell{1, 1}, Cell{2, 1}, Cell{2, 2}));
    EXPECT_THAT(FindEnemies(board, layout), ElementsAre(Cell{0, 4}, Cell{2, 3}));
    EXPECT_THAT(EnemySteps(board, {0, 4}, {0, 1}), ElementsAre(Cell{0, 3}));
    // From {2, 3} the way down is a wall and the way left is the hero's goal, so this enemy stays.
    EXPECT_THAT(EnemySteps(board, {2, 3}, {0, 1}), IsEmpty());
    // Every three pieces give a step, and fewer than three still give one: 5 / 3 = 1, 9 / 3 = 3.
    for (const auto& [pieces, steps] : {std::pair{0, 0}, {1, 1}, {5, 1}, {6, 2}, {9, 3}}) {
        EXPECT_EQ(HeroSteps(pieces), steps);
    }
}

TEST_F(Rules, TheBotPrefersGoalsAndSpecials) {
    const PlainBoard threes = ReadBoard("? ? R ? ? ? ? ? B \n R R Y ? ? ? B B Y");
    // Both moves match three pieces, so the goal decides between the R and the B.
    EXPECT_EQ(ChooseMove(threes, {{0}})->from, (Cell{0, 2}));
    EXPECT_EQ(ChooseMove(threes, {{1}})->from, (Cell{0, 8}));
    // There is no goal here. The B completes four in a row, which makes a special, and so it beats
    // the three R further left.
    EXPECT_EQ(ChooseMove(ReadBoard("? ? R ? ? ? ? B \n R R Y ? ? B B Y B"), {})->from, (Cell{0, 7}));
}

}  // namespace
}  // namespace lumaloo
