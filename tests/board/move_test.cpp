// What single moves do to pieces, layers and goals.

#include "board/grid/piece_selection.hpp"
#include "board_test.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

using Row = Tab_Copydetail;

class Moves : public BoardTest {
public:
    /// Swaps, and gives the number of pieces that have gone when the first of them start to be replaced.
    int RemovedBy(Cell from, Cell to) {
        TapPieces({from, to});
        Step();
        // The count is read in the first frame in which it is above zero. The board is then in the
        // middle of the move, so a caller that wants to go on has to settle it.
        StepUntil([] { return Player().eliminatingCount > 0; });
        return Player().eliminatingCount;
    }

    // Start fills in the columns that are missing here, so a test names just its goal.
    static BoardTest::Columns Goal(int goal, int count = 99) {
        return {{Row::ID_REQUESTMISSIONID1, std::to_string(goal)},
                {Row::ID_REQUESTMISSIONNUM1, std::to_string(count)}};
    }
};

TEST_F(Moves, OnlyASwapThatMatchesCostsAMove) {
    Start("? ? R \n R R B");
    // This swap brings no three together, so the R returns to {0, 1} and the move is not charged.
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(Piece({0, 1}), 0);
    EXPECT_EQ(Limit(), 20);

    EXPECT_EQ(RemovedBy({1, 2}, {0, 2}), 3);
    EXPECT_EQ(Limit(), 19);
    EXPECT_EQ(Collected(0), 3);
    EXPECT_EQ(MissionManager::Instance().completedScore, 60);
}

TEST_F(Moves, TheSwappedPieceBecomesTheSpecialAndCountsAsCollected) {
    Start("? R \n R B R R", {{Row::ID_REQUESTMISSIONID2, "40"}, {Row::ID_REQUESTMISSIONNUM2, "9"}});
    // The R that moves down makes a row of four. Three pieces go and the fourth turns into piece
    // 10, but all four count for goal 0. Goal 40 counts the special that was made.
    EXPECT_EQ(RemovedBy({1, 1}, {0, 1}), 3);
    EXPECT_EQ(Piece({0, 1}), 10);
    EXPECT_EQ(Collected(0), 4);
    EXPECT_EQ(Collected(40), 1);
}

TEST_F(Moves, SpecialsChainAndPair) {
    Start("?");
    // In the first case the run fires R-, which sweeps row 0, and this sets off B| in column 5: 9
    // + 9 - 1 = 17. Two wild pieces take all 81 cells but the one with the A. In the last case the
    // wild piece and four R make 5, and the blast of R* covers 9 cells, two of them already
    // counted, which adds 7.
    const std::pair<const char*, int> cases[] = {
        {"R \n B R R- ? ? B|", 17}, {"R* \n B*", 15}, {"W \n W A", 80}, {"W \n R ? R ? R ? R*", 5 + 7}};
    for (const auto& [board, removed] : cases) {
        SetPieces(board);
        // The limit is set back so that every case is seen to cost exactly one move.
        Limit() = 20;
        EXPECT_EQ(RemovedBy({1, 0}, {0, 0}), removed) << board;
        EXPECT_EQ(Limit(), 19);
        Settle();
    }
}

TEST_F(Moves, AWildPieceSpreadsItsPartnersKindAndFiresThemInPairs) {
    // The wild piece meets R*, so the three R in the top row become bombs as well.
    Start("R ? ? ? R ? ? ? R \n ? \n ? \n ? \n ? \n ? \n ? \n ? \n W R*", Goal(31));
    TapPieces({{0, 0}, {0, 1}});
    // Stopping at the first pair shows the order: two bombs have gone, while the R at {8, 8} has
    // already changed and still waits.
    StepUntil([] { return Collected(31) > 0; });
    EXPECT_EQ(Collected(31), 2);
    EXPECT_EQ(Piece({8, 8}), 30);
    Settle();
    EXPECT_GE(Collected(31), 4);
}

TEST_F(Moves, LayersTakeHitsFromTheirOwnPieceOrItsNeighbours) {
    // The swap completes three R in row 0. Layers 12 and 22 lie on pieces of that run and lose one
    // step each, while 33, 35 and 36 are hit from the cells beside them.
    Start(".:33 .:35 R \n R:12 R:22 B .:36", Goal(12));
    RemovedBy({1, 2}, {0, 2});
    EXPECT_EQ(Square({0, 0}).tab_id(), 11);
    EXPECT_EQ(Square({0, 1}).tab_id(), 21);
    EXPECT_EQ(Piece({0, 1}), 0) << "a cage holds on to its piece";
    EXPECT_EQ(Square({1, 0}).tab_id(), 32);
    EXPECT_EQ(Collected(12), 2);
    EXPECT_EQ(Player().getGoldNum, 1);
    EXPECT_EQ(LocalDataBase::Instance().GetEquipTmpNum(EquipEnumID::Hammer), 1);
}

TEST_F(Moves, BonusPiecesGiveMovesCurrenciesAndBoosters) {
    Start("(60) (62) (63) (64) (65)");
    // The row booster clears row 0 with all five bonus pieces in it and costs no move itself, so
    // the limit rises from 20 to 22.
    EventManager::Instance().Fire(EventDefine::BombRow, Square({0, 8}).item);
    StepUntil([] { return Player().eliminatingCount > 0; });
    EXPECT_EQ(Limit(), 22);
    EXPECT_EQ(std::tuple(Player().getZhuanshiNum, Player().getGoldNum, Player().getPower),
              std::tuple(1, 1, 1));
    // The test leaves open which booster is given, so it adds up the amounts of all of them.
    int boosters = 0;
    for (const auto& [id, row] : TableManager::GetEquip()) {
        boosters += LocalDataBase::Instance().GetEquipTmpNum(static_cast<EquipEnumID>(row.EnumID()));
    }
    EXPECT_EQ(boosters, 1);
}

TEST_F(Moves, FruitThatLeavesWithTheLastMoveStillWins) {
    Columns columns = Goal(20, 1);
    columns[Row::ID_MOVELIMITED_NUM] = "1";
    // Nothing can fall after the acorn, so only the acorn itself keeps the move going.
    Start("# # # \n A # # \n (51) R # \n R # # \n R # #", columns);
    // The R completes column 0 in rows 0 to 2. The A falls from row 3 to the bottom when the
    // single move is already spent, and the level must wait for it before it is decided.
    Swap({2, 1}, {2, 0});
    EXPECT_TRUE(CurrentOutcome().won);
}

TEST_F(Moves, FruitThatIsExchangedToTheBottomLeaves) {
    Start("A \n R", Goal(20));
    // The exchange puts the A in row 0 without a match or a fall, and that alone has to collect
    // it.
    Boost(EventDefine::Exchange, Cell{1, 0}, Cell{0, 0});
    EXPECT_EQ(Collected(20), 1);
}

TEST_F(Moves, AColumnFallsWithGatheringSpeed) {
    Start("R \n R \n R");
    // With the three lowest cells empty, the pieces above fall three cells.
    for (const int row : {0, 1, 2}) Square({row, 0}).item->DestroyObj();
    int frames = 0;
    bool settled = false;
    Map::Instance().EliminateFromCheck([&] { settled = true; });
    // New pieces are random and may match as they land. The fall has ended in that case too, so
    // the count stops at whichever comes first.
    for (; !settled && Player().eliminatingCount == 0; ++frames) Step();
    EXPECT_EQ(frames, 6 + 4 + 3) << "a half, a third and a quarter of 0.2 seconds";
}

TEST_F(Moves, ACascadeThatTheColourRuleWouldFeedForEverEnds) {
    // With two colours, each of the three columns has to alternate, and they do so in step.
    const Columns twoColours{
        {Row::ID_CANPRODUCEID3, "-1"}, {Row::ID_CANPRODUCEID4, "-1"}, {Row::ID_CANPRODUCEID5, "-1"}};
    Start("_ R _ x \n _ B _ x \n _ _ _ x \n _ _ _ x \n _ _ _ x \n _ _ _ x \n _ _ _ x \n B _ B x \n R R R x",
          twoColours);
    bool settled = false;
    Map::Instance().EliminateFromCheck([&] { settled = true; });
    // StepUntil gives up after a while, so a cascade without end fails here instead of hanging.
    EXPECT_TRUE(StepUntil([&] { return settled; }));
    EXPECT_GT(Collected(0), 30);
}

TEST_F(Moves, BlockersSpreadAndMoveUnlessTheyWereHit) {
    Start("? ? ? ? ? ? .:42 ? .:42 \n ? \n ? \n ? \n ? \n ? \n # \n ? # \n .:41 ? .:41");
    // Neither blocker is near this hammer. Kind 41 therefore grows from two to three, and both of
    // kind 42 leave their cells.
    Boost(EventDefine::Hammer, Cell{7, 0});
    EXPECT_EQ(Count(41), 3);
    EXPECT_EQ(Count(42), 2);
    EXPECT_NE(Square({8, 6}).tab_id(), 42);
    EXPECT_NE(Square({8, 8}).tab_id(), 42);

    // This hammer strikes right beside the blocker at {0, 2}, or on one that has spread to {0, 3}.
    // That removes one and stops the growth for this turn.
    Boost(EventDefine::Hammer, Cell{0, 3});
    EXPECT_LT(Count(41), 3);
}

TEST_F(Moves, BoostersCostNoMoveAndTheExchangeStays) {
    Start("R B ? ? ? ? W");
    Boost(EventDefine::Exchange, Cell{0, 0}, Cell{0, 1});
    // The two pieces make no match, but unlike a swap the exchange is not undone.
    EXPECT_EQ(Piece({0, 0}), 1);

    Boost(EventDefine::ResetItem);
    EXPECT_EQ(Piece({0, 6}), 40) << "a reshuffle keeps specials";

    // The corner {0, 0} cuts the blast of BombEffect down to 6 cells. Bomb_SameCor finds the two R
    // of the row.
    const std::pair<EventDefine, int> cases[] = {{EventDefine::Hammer, 1},
                                                 {EventDefine::BombRow, 9},
                                                 {EventDefine::BombCol, 9},
                                                 {EventDefine::BombEffect, 6},
                                                 {EventDefine::Bomb_SameCor, 2}};
    for (const auto& [event, removed] : cases) {
        SetPieces("R ? ? ? R");
        // A count left over from the previous case would end the wait below before this booster
        // has done anything.
        Player().eliminatingCount = 0;
        EventManager::Instance().Fire(event, Square({0, 0}).item);
        StepUntil([] { return Player().eliminatingCount > 0; });
        EXPECT_EQ(Player().eliminatingCount, removed);
        Settle();
    }
    EXPECT_EQ(Limit(), 20);
}

TEST_F(Moves, ATimerBombCostsAMoveUnlessItsPieceGoesInTime) {
    Start("? ? ? ? ? ? ? ? W");
    Square({0, 0}).item->AddBomObj();
    Pass(9.9);
    EXPECT_EQ(Limit(), 20);
    // 9.9 and 0.2 seconds together pass the ten after which the bomb goes off.
    Pass(0.2);
    EXPECT_EQ(Limit(), 19);
    EXPECT_EQ(Map::Instance().GetBomCount(), 0);

    Square({8, 0}).item->AddBomObj();
    Boost(EventDefine::Hammer, Cell{8, 0});
    // The first bomb went with its piece under the hammer, and the reshuffle must take this one.
    // The wait of 11 seconds outlasts both, and the limit stays at 19.
    Square({0, 0}).item->AddBomObj();
    Boost(EventDefine::ResetItem);
    Pass(11);
    EXPECT_EQ(Limit(), 19);
}

TEST_F(Moves, ADragCountsFromAQuarterOfAPieceAndNeedsADirection) {
    Start("?");
    // A quarter of a piece is 19.5, so 19 is too short and -19.5 just counts. A drag of {30, 30}
    // has no longer side and picks no target, while {31, 30} goes right. A negative y leads to the
    // lower row.
    const std::pair<Vec2, std::optional<Cell>> cases[] = {{{19, 0}, {}},
                                                          {{30, 30}, {}},
                                                          {{31, 30}, Cell{4, 5}},
                                                          {{-19.5f, 0}, Cell{4, 3}},
                                                          {{3, -20}, Cell{3, 4}}};
    PieceSelection& selection = PieceSelection::Instance();
    for (const auto& [drag, target] : cases) {
        selection.ResetSelect();
        Square({4, 4}).item->OnPressEvent(true);
        Square({4, 4}).item->OnDragEvent(drag);
        EXPECT_EQ(selection.targetItem, target ? Square(*target).item : nullptr);
    }
    EXPECT_TRUE(Logged("dri err"));
}

TEST_F(Moves, ASelectedBoosterWaitsForAPieceThatItMayTake) {
    struct Bar : BoosterBar, Tracked {
        std::optional<EquipEffectType> SelectedEffect() const override { return selected; }
        void DeselectBooster() override { selected.reset(); }
        void UseOnPiece(EquipEffectType, UIEliminateItemView& piece) override { usedOn = piece.tab_id(); }

        std::optional<EquipEffectType> selected = EquipEffectType::BombRow;
        int usedOn = kNoId;
    } bar;
    Start("? \n A B:21");
    Provided<BoosterBar>::Lend(bar);
    Square({0, 0}).item->OnPressEvent(true);
    // The A cannot take the booster, so the choice stays open for the next press. The cage 21 on
    // the B does not prevent its use.
    EXPECT_TRUE(bar.selected);
    Square({0, 1}).item->OnPressEvent(true);
    EXPECT_EQ(bar.usedOn, 1);
    EXPECT_FALSE(bar.selected);
}

class TowerDefence : public BoardTest {
public:
    void StartDefence(std::string_view board) {
        Start(board, {{Row::ID_COPYMODE, "2"}, {Row::ID_TFID, "1"}});
    }
    static Cell Hero() { return Map::Instance().GetTFYX()->Place(); }
};

TEST_F(TowerDefence, TheHeroWalksForGoalPiecesAndWinsAtTheEnd) {
    StartDefence("? ? R \n R R B \n ? \n ? \n ? \n ? \n ? \n ? \n .:51 B:50 .:52");
    // The three R complete a run in row 7, far from the hero, and are worth one step.
    Swap({8, 2}, {7, 2});
    EXPECT_EQ(Hero(), (Cell{0, 1}));
    EXPECT_EQ(Piece({0, 0}), 1) << "he changes places with the piece in his way";

    // SetPieces changes pieces but not squares, so the hero is still at {0, 1} and the next step
    // takes him to the end at {0, 2}.
    SetPieces("? ? R \n R R B \n ? \n ? \n ? \n ? \n ? \n ? \n B . .");
    Swap({8, 2}, {7, 2});
    EXPECT_TRUE(CurrentOutcome().won);
}

TEST_F(TowerDefence, AHeroWhoseWayIsBarredOrMissingStays) {
    StartDefence(".:51 B:53 .:52");
    EXPECT_FALSE(Map::Instance().TFYXMove());
    // An empty path has to be refused as well, even though the hero is still on the board.
    Map::Instance().tafangPath.clear();
    EXPECT_FALSE(Map::Instance().TFYXMove());
    EXPECT_EQ(Hero(), (Cell{0, 0}));
}

TEST_F(TowerDefence, EnemiesCloseInAndAreUsedUpByTheirAttack) {
    StartDefence(".:62 \n ? \n .:51 .:61 \n .:52 ? ? ? ? ? ? ? W");
    // The hammer hits nothing near the hero and just ends a turn. Enemy 61 stands beside him,
    // attacks and is gone, while 62 comes down from {3, 0} to {2, 0}.
    Boost(EventDefine::Hammer, Cell{8, 8});
    EXPECT_EQ(Count(61), 0);
    EXPECT_EQ(Square({2, 0}).tab_id(), 62);
    EXPECT_EQ(Square({1, 0}).square_hp, 2);

    Square({1, 0}).square_hp = 1;
    // Without a path the hero cannot step away, so the 62 next to him takes his last point.
    Map::Instance().tafangPath.clear();
    Boost(EventDefine::Hammer, Cell{8, 8});
    EXPECT_TRUE(LevelOver());
    EXPECT_FALSE(CurrentOutcome().won);
}

}  // namespace
}  // namespace lumaloo
