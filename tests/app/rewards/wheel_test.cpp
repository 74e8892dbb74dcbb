/*
 * Tests the prize wheel with small tables made for each case, and in the last test with the game's
 * own. OpenWith writes the table before the game starts and sets the diamonds after it, so what a
 * draw costs and can pay is known beforehand. The tests then read the save for what was paid and
 * the scene for what was shown. A paid draw costs ten diamonds.
 */
#include <array>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "drive/finger.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "game_support/game_test.hpp"
#include "shell/rewards/wheel_page.hpp"

namespace lumaloo {
namespace {

class Wheel : public GameTest {
public:
    /// Row n pays 100 × n diamonds, unless `prize` gives another class, property and object.
    void OpenWith(const std::vector<int>& weights, int diamonds, std::string_view prize = "1\t0\t0") {
        std::string table;
        // For the weights {0, 1} and the prize "2 0 9" this gives the rows "1 2 0 9 100 0" and "2
        // 2 0 9 200 1": the amount grows with the id, and the weight comes last.
        for (size_t id = 1; id <= weights.size(); ++id)
            table += fmt::format("{}\t{}\t{}\t{}\n", id, prize, 100 * id, weights[id - 1]);
        assetFolder.Write("Table/zhuanpan.txt", table);
        Start();
        Save().SetDataNum(DataType::zhuanshi, diamonds);
        Play("open ZhuanPanController");
    }
    static LocalDataBase& Save() { return LocalDataBase::Instance(); }
    static int Diamonds() { return Save().GetDataNum(DataType::zhuanshi); }
};

TEST_F(Wheel, AFreeDrawComesFirstThenDiamondsAndThenARefusal) {
    OpenWith({0, 1}, 15, "2\t0\t9");
    const int rockets = Save().GetEquipNum(EquipEnumID::RowColEliminate);
    Save().SetFreeChouTimes(1);
    // The page is reopened because the free draw was set while it was already open. The free draw
    // leaves 15 diamonds, the paid one leaves 5, and the third is refused. The extra tap during
    // the first spin starts nothing, so the rockets grow by 2 × 200.
    Play(R"(tap ZhuanPanController/Dialog/Close
            open ZhuanPanController
            expect text Price/Label 本次免费
            tap Hub/Start
            expect hidden ZhuanPanController/Dialog/Close
            expect text Price/Label ~10
            tap Hub/Start
            until tappable Stage/Take
            expect text Stage/Words "恭喜获得 横竖火箭 ×200"
            tap Stage/Take
            expect text Diamonds/Label 15
            tap Hub/Start
            until tappable Stage/Take
            tap Stage/Take
            expect tappable ZhuanPanController/Dialog/Close
            tap Hub/Start
            expect box ~钻石不够)");
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Save().GetEquipNum(EquipEnumID::RowColEliminate), rockets + 400);
}

TEST_F(Wheel, ThePointerStopsOnThePrizeThatIsPaidAtAnyFrameRate) {
    OpenWith({1, 1, 1, 1, 1, 1, 1, 1}, 10);
    for (const float frameSeconds : {1 / 144.0f, 1 / 30.0f, 0.125f, 0.25f, 1.0f, 7.0f}) {
        // The balance right after the price is taken. The loop steps until the diamonds leave this
        // value, which is the moment the prize is paid.
        const int before = Diamonds() - ZhuanPanController::kPriceDiamonds;
        Play("tap Hub/Start");
        for (int frame = 0; frame < 600 && Diamonds() == before; ++frame) World::Current().Step(frameSeconds);

        // Row n pays 100 × n, so a rise of 300 means that Slot3 was paid.
        const SceneObject& slot =
            *VisibleObjects(fmt::format("Wheel/Slot{}", (Diamonds() - before) / 100)).at(0);
        const float radians =
            VisibleObjects("Wheel/Pointer").at(0)->rotation * std::numbers::pi_v<float> / 180;
        // atan2(-x, y) is the slot's angle counted from straight up. The remainder drops whole
        // turns, so a pointer that has gone round several times still compares as equal.
        EXPECT_NEAR(
            std::remainder(std::atan2(-slot.position.x, slot.position.y) - radians, 2 * std::numbers::pi), 0,
            0.01)
            << frameSeconds;
        Play("until tappable Stage/Take\ntap Stage/Take");
    }
}

TEST_F(Wheel, ADrawThatFindsNoPrizeCostsNothing) {
    // No row has any weight, only the ninth row has, or the prize names object 77. In each case
    // the draw ends with a notice and the ten diamonds stay.
    const std::pair<std::vector<int>, const char*> tables[] = {
        {{0, 0}, "1\t0\t0"}, {{0, 0, 0, 0, 0, 0, 0, 0, 1}, "1\t0\t0"}, {{1}, "2\t0\t77"}};
    for (const auto& [weights, prize] : tables) {
        OpenWith(weights, 10, prize);
        Play("tap Hub/Start\nexpect box ~没有抽到\nexpect visible ZhuanPanController/Dialog/Close");
        EXPECT_EQ(Diamonds(), 10);
    }
}

TEST_F(Wheel, ASpinThatIsCutShortPaysOnce) {
    OpenWith({1}, 10);
    Play("tap Hub/Start\nwait 1");
    // Closing the page in mid-spin must neither lose the prize nor pay it twice: 10 - 10 + 100 =
    // 100. The second spin is cut off by a restart and gives 100 - 10 + 100 = 190.
    PageManager::Instance().CloseAllPage();
    EXPECT_EQ(Diamonds(), 100);
    Play("open ZhuanPanController\nwait 4\ntap Stage/Take\ntap Hub/Start\nwait 1\nrestart");
    EXPECT_EQ(Diamonds(), 190);
}

TEST_F(Wheel, SlotsAreDrawnByTheirWeights) {
    OpenWith({10, 0, 30}, 0);
    std::array<int, 3> draws{};
    // The result is an index from 0, and at() throws for one outside the table. The weights add up
    // to 40, so the first slot expects 10/40 of 4000 draws, which is 1000. The margin of 100 is
    // more than three standard deviations.
    for (int draw = 0; draw < 4000; ++draw) ++draws.at(ZhuanPanController::getWinedZhuanpanID());
    EXPECT_NEAR(draws[0], 1000, 100);
    EXPECT_EQ(draws[1], 0);
}

TEST_F(Wheel, ASpinIsWorthAboutItsPriceInTheShopAndCannotMintDiamonds) {
    Start();
    double worth = 0, diamonds = 0, weights = 0;
    const Tab_Powershop& stamina = TableManager::GetPowershop().begin()->second;
    for (const auto& [id, row] : TableManager::GetZhuanpan()) {
        const Reward prize = Reward::From(row);
        ASSERT_TRUE(prize.Exists()) << id;
        const double amount = row.Rate() * prize.num;
        weights += row.Rate();
        // Each prize is turned into diamonds: a booster at its shop price, stamina at the price
        // per point of the shop's first offer, and the rest as diamonds already.
        if (prize.Booster()) {
            worth += amount * TableManager::GetEquipshopByID(prize.Booster()->Equipshopid())->CostRuby();
        } else if (static_cast<DataType>(prize.objID) == DataType::power) {
            worth += amount * stamina.CostRuby() / stamina.GetNum();
        } else {
            diamonds += amount;
        }
    }
    EXPECT_NEAR((worth + diamonds) / weights, ZhuanPanController::kPriceDiamonds, 2);
    // Diamonds alone must bring back less than half the price on average, or repeated spins could
    // pay for themselves.
    EXPECT_LT(diamonds / weights, ZhuanPanController::kPriceDiamonds / 2);
}

}  // namespace
}  // namespace lumaloo
