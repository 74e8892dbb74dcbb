/*
 * Walks through the pages of the running game, meaning shop, gifts, random pack, settings and
 * console, by script lines that open pages and tap buttons. What counts is mostly the save
 * afterwards: amounts, boosters and switches. Results of videos and purchases are fed in by
 * calling their callbacks directly. Each script logs in first, before it opens a page.
 */
#include <fmt/core.h>

#include "foundation/audio/sound_effect.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "game_support/game_test.hpp"
#include "level/gifts/stamina_gifts.hpp"
#include "level/settings/test_console.hpp"
#include "level/shops/diamond_shop.hpp"
#include "native/store/store_callback.hpp"
#include "native/store/store_purchase.hpp"

namespace lumaloo {
namespace {

class PagesTest : public GameTest {
public:
    static LocalDataBase& Save() { return LocalDataBase::Instance(); }
};

TEST_F(PagesTest, TheShopOpensOnTheTabAskedForOrElseOnStamina) {
    // Options that are missing, not a number or outside the tabs fall back to Stamina. The shop is
    // opened again and again in one session, so a panel left over from the case before would fail
    // the check of all five panels.
    const std::pair<const char*, const char*> cases[] = {
        {"shopType=0", "Boosters"}, {"a=b", "Stamina"},         {"shopType=3", "Packs"},
        {"shopType=x", "Stamina"},  {"shopType=2", "Closed"},   {"shopType=4", "Stamina"},
        {"shopType=3", "Packs"},    {"shopType=-1", "Stamina"},
    };
    Play("login");
    for (const auto& [option, shown] : cases) {
        Play(fmt::format("open ShopController {}", option));
        for (const std::string_view panel : {"Boosters", "Stamina", "DiamondPacks", "Packs", "Closed"})
            Play(fmt::format("expect {} Dialog/{}", panel == shown ? "visible" : "hidden", panel));
    }
    // Closing a page opened on top of the shop must bring back the tab that was chosen, not the
    // default one.
    Play(R"(tap Tabs/libao
            open BagListController
            tap Dialog/Close
            expect visible Dialog/Packs)");
}

TEST_F(PagesTest, OnlyTheFirstPaidDiamondPackBringsTheGift) {
    Play("login\nopen ShopController");
    // Shown by hand, because asking for shopType=2 gives the Closed panel instead.
    PageManager::Instance().CurrentPage()->Object().Child("Dialog/DiamondPacks").SetActive(true);
    // Until SDKObjecty::Init has run, a purchase ends in a message box and goes no further.
    Play(R"(tap DiamondPacks/Offers/2/2
            expect box 本渠道不支持购买砖石
            tap MessageTipBox/Dialog/Ok)");
    SDKObjecty::Init();
    EXPECT_EQ(RubyShopController::GetTabIDByProductID(RubyShopController::GetProductIDByTabID(2)), 2);
    // The tap leaves the chosen tab in store.tabid, which the success callback is given below.
    Play("tap DiamondPacks/Offers/2/2");

    NativeCallback& store = NativeCallback::Instance();
    // A success for a tab that does not exist must neither pay nor use up the first-purchase gift.
    store.m_BuySuccess(99);
    EXPECT_FALSE(Save().HadGetChargeGift());
    // The first success gives 840 and a gift of 88, 928 in all; the second gives 840 alone and
    // reaches 1768. Stamina and bombs stay at 25 and 2, as the gift comes once.
    for (const int diamonds : {840 + 88, 840 + 88 + 840}) {
        store.m_BuySuccess(store.tabid);
        EXPECT_EQ(Save().GetDataNum(DataType::zhuanshi), diamonds);
        EXPECT_EQ(Save().GetDataNum(DataType::power), 25);
        EXPECT_EQ(Save().GetEquipNum(EquipEnumID::BomEffect), 2);
    }
}

TEST_F(PagesTest, StaminaGiftsSetTheAmount) {
    const struct {
        const char* page;
        const char* button;
        int stamina;
        int unlockedFrom;
    } cases[] = {
        {"StartGiftPage", "Skip", 15, 0},     {"LevelPage", "Get", 18, 0},
        {"LevelPage", "Close", 15, 0},        {"SuperGiftPage 27", "Get", 18, 0},
        {"SuperGiftPage 27", "Close", 15, 0}, {"SuperGiftPage 27", "Claim", 15, 20},
    };
    Play("login");
    for (const auto& c : cases) {
        // Stamina starts at 30, above each expected result, so adding to it instead of setting it
        // would be noticed.
        Play(fmt::format("pref DataNumpower 30\nopen {}\ntap Dialog/{}\nexpect page \"\"", c.page, c.button));
        EXPECT_EQ(Save().GetDataNum(DataType::power), c.stamina) << c.page << c.button;
        EXPECT_EQ(Save().GetHadGetChargeGift(), c.unlockedFrom) << c.page << c.button;
    }
    // The start gift does so before its video, whatever comes of that.
    Play("pref DataNumpower 30\nopen StartGiftPage\ntap Dialog/Get\nexpect pref DataNumpower 18");

    // Stands for a video watched to its end, which brings the diamonds and boosters that the tap
    // alone did not.
    StaminaGiftPage::OnPlayDone();
    EXPECT_EQ(Save().GetDataNum(DataType::zhuanshi), 200);
    EXPECT_EQ(Save().GetEquipNum(EquipEnumID::Exchange), 2);
}

TEST_F(PagesTest, TheRandomPackIsSoldForItsFullPriceOnly) {
    // With 57 diamonds, one short, nothing is taken and the page stays open, so the second tap
    // needs no new open. With exactly 58 the balance falls to 0 and the page closes.
    Play(R"(login
            pref DataNumzhuanshi 57
            open RandomGiftPage
            tap Dialog/Get
            tap MessageBox/Dialog/Ok
            expect pref DataNumzhuanshi 57
            pref DataNumzhuanshi 58
            tap Dialog/Get
            expect page ""
            expect pref DataNumzhuanshi 0
            expect pref EquipTypeHammer 1
            expect pref EquipTypeBomEffect 1)");
}

TEST_F(PagesTest, ASwitchActsAtOnceAndOutlastsARestart) {
    // The settings button slides in, so the script waits until it can be tapped. The console stays
    // hidden here because no config.txt opens it.
    Play(R"(login
            until tappable Slide/Settings
            tap Slide/Settings
            expect hidden Console
            tap Switches/Sound
            expect text Sound/label 音效：关)");
    EXPECT_EQ(SoundEffect::Instance().Volume(), 0);
    Play("restart\nlogin");
    EXPECT_EQ(SoundEffect::Instance().Volume(), 0);
    // The close mark stands for a switch that is off: sound kept its state over the restart and
    // music was never touched. The second tap on Sound turns the volume back to 1.
    Play(R"(until tappable Slide/Settings
            tap Slide/Settings
            expect visible Sound/close
            expect hidden Music/close
            tap Switches/Sound
            tap Dialog/LinkUs
            tap Contact/Card/Ok
            tap Dialog/Exit
            expect quit true)");
    EXPECT_EQ(SoundEffect::Instance().Volume(), 1);
}

TEST_F(PagesTest, TheConsoleChangesTheSaveAndRefusesWhatItDoesNotKnow) {
    // Has to be in place before the settings page opens, as this entry makes the console appear.
    assetFolder.Write("config.txt", "gm_fun,open");
    Play(R"(login
            until tappable Slide/Settings
            tap Slide/Settings
            type Console/Command "add  copystar 10"
            tap Console/Run
            expect box success!!!!!!!!)");
    // Ten stars are dealt out three to a level from the first on: 3 + 3 + 3 + 1, so level 4 gets
    // the single one left. The doubled space in the command does no harm.
    EXPECT_EQ(Save().GetCopyStar(3), 3);
    EXPECT_EQ(Save().GetCopyStar(4), 1);

    using enum ConsoleResult;
    // A line without an amount is ignored, while an unknown name, a bad number or a level out of
    // range is refused. Taking away a negative number adds, and -2147483648 has no positive
    // counterpart in an int, so the sum must be capped and not overflow.
    const std::pair<const char*, ConsoleResult> cases[] = {
        {"add jinbi", Ignored},     {"add foo 1", Refused},           {"add copylev 2", Done},
        {"add copylev x", Refused}, {"add copylev 9999", Refused},    {"del copylev 1", Refused},
        {"del jinbi 50", Done},     {"del Hammer -2147483648", Done},
    };
    const int coins = Save().GetDataNum(DataType::jinbi);
    for (const auto& [line, result] : cases) EXPECT_EQ(RunConsoleCommand(line), result) << line;
    // Only the accepted copylev line counts; the refused ones after it must leave the level at 2.
    EXPECT_EQ(Save().GetSelectCopyLevel(), 2);
    EXPECT_EQ(Save().GetDataNum(DataType::jinbi), coins - 50);
    EXPECT_EQ(Save().GetEquipNum(EquipEnumID::Hammer), LocalDataBase::kMaxBoosterCount);
}

}  // namespace
}  // namespace lumaloo
