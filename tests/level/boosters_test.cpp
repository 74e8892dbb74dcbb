/*
 * Plays the boosters through the real level screen: choosing one on the bar, aiming it, cancelling
 * it, winning it in the level and buying it in the shop. Most tests set the saved counts, run a
 * script of taps, then compare the counts, the limit and the board. A booster may come from two
 * stocks, the saved one and the one won in the current level, and a use that fails has to return
 * it to the stock it came from. Several tests catch the board in mid-move by waiting for the count
 * of pieces being eliminated to rise.
 */
#include <climits>

#include "level/boosters/equip_manager.hpp"
#include "level_screen_test.hpp"
#include "ui/templates/templates.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

constexpr Cell kMiddle{4, 4};

class BoostersTest : public LevelScreenTest {
public:
    static int Held(EquipEnumID booster) { return Save().GetEquipNum(booster); }
    static int Diamonds() { return Save().GetDataNum(DataType::zhuanshi); }
};

TEST_F(BoostersTest, EachAimedBoosterTakesItsPiecesAndCostsNoMove) {
    // Each case predicts, for any cell, whether the booster aimed at the middle takes its piece.
    // RowCol takes the row unless Column is chosen, and the wait lets its menu appear first.
    const struct {
        EquipEnumID booster;
        const char* taps;
        std::function<bool(Cell)> takes;
    } cases[] = {
        {EquipEnumID::Hammer, "tap Hammer", [](Cell cell) { return cell == kMiddle; }},
        {EquipEnumID::BomEffect, "tap Bomb", [](Cell cell) { return Distance(cell, kMiddle) <= 2; }},
        {EquipEnumID::RowColEliminate, "tap RowCol", [](Cell cell) { return cell.row == kMiddle.row; }},
        {EquipEnumID::RowColEliminate, "tap RowCol\nwait 0.5\ntap TwoMenu/Column",
         [](Cell cell) { return cell.col == kMiddle.col; }},
        {EquipEnumID::Bomb_SameCor, "tap SameColour",
         [](Cell cell) { return PieceAt(cell).tab_id() == PieceAt(kMiddle).tab_id(); }},
    };
    for (const auto& [booster, taps, takes] : cases) {
        SCOPED_TRACE(taps);
        Play(fmt::format("level {}", kMoveLevel));
        Save().SetEquipNum(booster, 2);
        const int limit = Limit();
        // The predictions are made before the strike, because the same-colour case compares with
        // the middle piece, which is then gone.
        std::vector<std::pair<Ref<UIEliminateItemView>, bool>> pieces;
        for (const auto& piece : Map::Instance().AllPieces())
            pieces.emplace_back(piece, takes(piece->staySquare->Place()));

        Play(taps);
        Play("expect visible Backdrop");
        Touch(kMiddle);
        // Stops at the strike itself, before falling pieces change the board.
        driver->WaitUntil([] { return EliminatePlayer::Current().eliminatingCount > 0; }, "the strike");
        // A taken piece is either destroyed or no longer on a square. The comparison also catches
        // pieces that went without being predicted.
        for (const auto& [piece, taken] : pieces) EXPECT_EQ(!piece || !piece->staySquare, taken);
        Play("until procedure 3\nexpect hidden Backdrop\nexpect visible BaseMenu");
        EXPECT_EQ(Held(booster), 1);
        EXPECT_EQ(Limit(), limit);
        // A count left over from this round would satisfy the next round's wait before its strike.
        EliminatePlayer::Current().eliminatingCount = 0;
    }
}

TEST_F(BoostersTest, TheExchangeIsSpentOnlyWithItsSecondPiece) {
    Save().SetEquipNum(EquipEnumID::Exchange, 1);
    const Ref<UIEliminateItemView> first = PieceAt(kMiddle);
    Play("tap Exchange");
    // The first piece is only marked, so the stock stays at one until the neighbour is chosen.
    Touch(kMiddle);
    EXPECT_EQ(Held(EquipEnumID::Exchange), 1);
    Touch(kMiddle + kUp);
    EXPECT_EQ(Held(EquipEnumID::Exchange), 0);
    EXPECT_EQ(&PieceAt(kMiddle + kUp), first.Get());
}

TEST_F(BoostersTest, ASelectionIsCancelledOrReplacedForFreeAndRefusedInMidMove) {
    for (const auto booster : {EquipEnumID::Hammer, EquipEnumID::RowColEliminate, EquipEnumID::ResetItem})
        Save().SetEquipNum(booster, 2);
    // A second tap on Hammer cancels it, and RowCol takes over from a selected Hammer. None of
    // this costs anything. Shuffle works at once and takes one of its two; while the board is in
    // procedure 11, another Shuffle and a Hammer are both refused.
    Play(R"(tap Hammer
            expect visible Hammer/high
            tap Hammer
            expect hidden Backdrop
            tap Hammer
            tap RowCol
            expect visible Row/high
            wait 0.5
            tap TwoMenu/Cancel
            expect hidden Backdrop
            expect hidden Hammer/high
            tap Shuffle
            expect procedure 11
            tap Shuffle
            tap Hammer
            expect hidden Backdrop)");
    EXPECT_EQ(Held(EquipEnumID::Hammer), 2);
    EXPECT_EQ(Held(EquipEnumID::RowColEliminate), 2);
    EXPECT_EQ(Held(EquipEnumID::ResetItem), 1);
}

TEST_F(BoostersTest, ABoosterThatReachesTheBoardInMidMoveGoesBackWhereItCameFrom) {
    // Beyond the bomb's reach of two cells around the middle, so its piece is still there when the
    // booster is used.
    constexpr Cell kCorner{8, 8};
    EquipManager& boosters = EquipManager::Instance();
    const struct {
        EquipEnumID booster;
        int wonInLevel;
        std::function<void()> use;
    } cases[] = {
        {EquipEnumID::Hammer, 0, [&] { boosters.UseHammer(PieceAt(kCorner)); }},
        {EquipEnumID::Hammer, 1, [&] { boosters.UseHammer(PieceAt(kCorner)); }},
        {EquipEnumID::RowColEliminate, 0, [&] { boosters.UseBombCol(PieceAt(kCorner)); }},
        {EquipEnumID::Exchange, 1,
         [&] { boosters.UseExchangeEle(PieceAt(kCorner), PieceAt(kCorner + kDown)); }},
        {EquipEnumID::ResetItem, 0, [&] { boosters.UseResetItem(); }},
    };
    for (const auto& [booster, wonInLevel, use] : cases) {
        SCOPED_TRACE(fmt::format("booster {}, {} won in the level", static_cast<int>(booster), wonInLevel));
        Play(fmt::format("level {}", kMoveLevel));
        // This bomb is spent on starting the move that the tested booster runs into.
        Save().SetEquipNum(EquipEnumID::BomEffect, 1);
        Save().SetEquipNum(booster, 2);
        Save().SetEquipTmpNum(booster, wonInLevel);
        Play("tap Bomb");
        Touch(kMiddle);
        driver->WaitUntil([] { return EliminatePlayer::Current().eliminatingCount > 0; }, "the strike");

        // The bar refuses in mid-move, but an event fired just before a move starts arrives like this.
        use();
        // One is taken at first, whichever stock it came from: 2 + 0 becomes 1, and 2 + 1 becomes
        // 2.
        EXPECT_EQ(Held(booster) + Save().GetEquipTmpNum(booster), 1 + wonInLevel);
        // The extra second shows that the returned booster does not start a move of its own later.
        Play("until procedure 3\nwait 1\nexpect procedure 3");
        EXPECT_EQ(Held(booster), 2);
        // Checked apart from the saved stock, since a refund into the wrong one would leave the
        // sum right.
        EXPECT_EQ(Save().GetEquipTmpNum(booster), wonInLevel);
    }
}

TEST_F(BoostersTest, ThoseWonInTheLevelShowInBlueAndGoFirst) {
    Save().SetEquipNum(EquipEnumID::AddStep, 2);
    Save().SetEquipTmpNum(EquipEnumID::AddStep, 1);
    const int limit = Limit();
    // The badge shows the one won in the level and not the sum of three. AddTime is hidden in a
    // level limited by moves.
    Play("wait 0.1\nexpect text AddStep/Badge/Count 1\nexpect hidden AddTime");
    const Label& count = VisibleObjects("AddStep/Badge/Count").at(0)->Get<Label>();
    EXPECT_NE(count.color, Color());
    // The won one is used up, so the badge turns to the two saved ones and to the default colour.
    // Each use adds five moves.
    Play("tap AddStep\nexpect text AddStep/Badge/Count 2");
    EXPECT_EQ(count.color, Color());
    Play(fmt::format("expect text Limit/Number {}", limit + 5));
}

TEST_F(BoostersTest, TheTestersButtonNeedsElevenTapsAndLeavesSecondsAlone) {
    // The button is checked before each tap, so it is still hidden after ten and can be tapped
    // only after the eleventh.
    for (int taps = 0; taps < 11; ++taps) Play("expect hidden LessSteps\ntap TestControl");
    const int moves = Limit();
    Play(fmt::format("tap LessSteps\nexpect limit {}", moves - 5));

    Play(fmt::format("level {}\nexpect hidden AddStep", kTimedLevel));
    Save().SetEquipNum(EquipEnumID::AddTime, 1);
    const int seconds = Limit();
    // Exactly 30 more: the tester's button takes five moves in the other level but no seconds
    // here.
    Play(fmt::format("tap LessSteps\ntap AddTime\nexpect limit {}", seconds + 30));
}

TEST_F(BoostersTest, ABundleIsPaidAndGrantedByTheCount) {
    assetFolder.Write("Table/equipshop.txt", "1\tThree\t2\tPack\t50\t1\t0\t2\t9\t20000\t10\tgift\t1\n");
    // The game must start again to read the new table.
    Play("restart");
    Save().SetDataNum(DataType::zhuanshi, 149);
    // At 50 each, three cost 150 and 149 diamonds are not enough. Two cost 100 and leave 49.
    // `Less` stops at one.
    Play(R"(open BuyEquipEnsure buyEquipId=1&type=0
            tap Less
            expect text Amount/Count 1
            tap More
            tap More
            tap Dialog/Buy
            expect box 钻石不足
            tap Less
            expect text Buy/Label 100
            tap Dialog/Buy
            expect page BuyEquipEnsure)");
    EXPECT_EQ(Diamonds(), 49);
    // Two packs of one hammer, two row boosters and 20,000 bombs. The 40,000 bombs are cut to the
    // most that can be held.
    EXPECT_EQ(Held(EquipEnumID::Hammer), 2);
    EXPECT_EQ(Held(EquipEnumID::RowColEliminate), 4);
    EXPECT_EQ(Held(EquipEnumID::BomEffect), LocalDataBase::kMaxBoosterCount);
}

TEST_F(BoostersTest, APriceThatWouldOverflowIsNoBargain) {
    // The price is 2^30, so two cost 2^31, just over what a 32-bit integer holds, and four cost
    // 2^32, which would wrap round to nothing.
    assetFolder.Write("Table/equipshop.txt", "1\tDear\t1\tDear\t1073741824\t1\t0\t-1\t-1\t-1\t-1\tgift\t1\n");
    Play("restart");
    Save().SetDataNum(DataType::zhuanshi, INT_MAX);
    Play("open BuyEquipEnsure buyEquipId=1");
    // The count starts at one, so each tap on `More` reaches the number in the loop. Even the
    // largest possible balance must be refused.
    for (int count = 2; count <= 4; ++count) Play("tap More\ntap Dialog/Buy\nexpect box 钻石不足");
    Play("expect text Buy/Label 4294967296");
    EXPECT_EQ(Diamonds(), INT_MAX);
    EXPECT_EQ(Held(EquipEnumID::Hammer), 0);
}

TEST_F(BoostersTest, TheShopListsItsKindOfOfferAndTheTutorialEndsWithThePurchase) {
    // A list outside the normal shop page, with a label bound to the diamonds so that the test can
    // see it follow the purchase.
    assetFolder.Write("Packs.xml", R"(<panel depth="500"><EquipShopController shopType="Libao"/>
        <label name="Held" bind="rubyNum" position="0 300"/><grid name="Grid" bind="grid" cell="180 230"/></panel>)");
    Save().SetDataNum(DataType::zhuanshi, 1000);
    SceneObject& list = Template::Load("Packs").Instantiate(Scene::Instance().Root());
    EXPECT_EQ(list.Child("Grid").ChildCount(), 3u);

    // Puts the save in the middle of the booster tutorial; the purchase has to move its step from
    // 3 to 5.
    Save().equipGuild = true;
    Save().equipbuy = 3;
    Play("tap Grid/6\nwait 0.5\nexpect page BuyEquipEnsure\ntap Dialog/Buy\nexpect page \"\"");
    EXPECT_EQ(Save().equipbuy, 5);
    // Only a decrease is checked, because the price comes from the packaged table.
    EXPECT_LT(Diamonds(), 1000);
    Play(fmt::format("expect text Held {}", Diamonds()));

    // Hiding the list must clear its entries, or showing it again could add them twice.
    list.SetActive(false);
    EXPECT_EQ(list.Child("Grid").ChildCount(), 0u);
}

}  // namespace
}  // namespace lumaloo
