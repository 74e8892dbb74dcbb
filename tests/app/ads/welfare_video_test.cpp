/*
 * Follows the rewarded video from the tap on the ring to the payment, and through refusals, skips,
 * a ban, a lost reply and an expired login. The fixture arrives with the ring charged, asks for
 * the video and closes the result page. The tests compare what the screen says with the server's
 * ledger and, in several cases, with the goods held on the device, since coins are booked by the
 * server while stamina and diamonds are read from the local save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ads_play.hpp"
#include "api/game_data.hpp"
#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "drive/finger.hpp"
#include "engine/http/http_client.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/level/level_data.hpp"
#include "native/ads/ad_codes.hpp"

namespace lumaloo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the server books for one video. It also serves to recognise a paying reply in
// LoseFirstPayment.
constexpr int kVideoCoins = 2000;

class WelfareVideo : public AdsPlay {
public:
    /// Logs in, and waits for the ring to charge.
    void Arrive(std::string_view moreSettings = "") {
        // The extra settings come last because they may open a table of their own, such as
        // [server.rewards]. A key written after that would belong to the wrong table.
        LogIn(fmt::format("[server.ads]\nvideo_cool_down_seconds = 4\n{}", moreSettings));
        // Outlasts the cool-down of 4 seconds.
        Play("wait 5");
    }
    void Ask() { Play("tap Slide/Welfare\nwait 0.4\ntap Dialog/Ok"); }
    // Goes through the whole offer as a player would, and demands both the notice and that no
    // video opens.
    void ExpectRefusal(std::string_view notice) {
        Ask();
        Play(fmt::format("wait 0.4\nexpect box {}\nexpect ad \"\"", notice));
    }
    // Makes the move that the board itself hints at, so it is a valid one: from the first hinted
    // piece one step in the hinted direction. Without a hint, at() throws and the test fails here.
    void PlayHint() {
        const EliminatePlayer& board = EliminatePlayer::Current();
        const Cell from = board.hintItems.at(0)->staySquare->Place();
        const Cell to = from + StepToward(board.diction);
        Play(fmt::format("swap {} {} {} {}", from.row, from.col, to.row, to.col));
    }
    void CloseResultPage() { Play("until tappable Dialog/Close\ntap Dialog/Close\nwait 0.6"); }
    void ExpectCoinsOnMainScreen(int coins) {
        Play(fmt::format("expect text TopTweenPosition/hongbao {}", coins));
    }
};

TEST_F(WelfareVideo, PaysFromTheTapToTheLedgerAndTheMainScreenUpToTheDailyLimit) {
    Arrive("[server.rewards]\nring_videos_per_day = 2");
    const int stamina = Held(DataType::power), diamonds = Held(DataType::zhuanshi);
    Ask();
    Play("until ad Video");
    const double gameSeconds = Clock::Instance().GameSeconds();
    // Going back must not close a video that is playing, nor bring up a box.
    Play("back\nwait 1\nexpect ad Video\nexpect box \"\"");
    // A second has been waited, yet the game's own time stands still beneath the video.
    EXPECT_EQ(Clock::Instance().GameSeconds(), gameSeconds);
    EXPECT_FALSE(CanTap("Menu/Shop"));

    Play(R"(watch-video
            expect page HongbaoReceiveController
            expect text BackTitle/hbValue +2000
            expect box 额外获得体力+10，钻石+288)");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
    EXPECT_EQ(Held(DataType::power), stamina + 10);
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds + 288);
    CloseResultPage();
    ExpectCoinsOnMainScreen(kVideoCoins);
    // Asked right after the result page closes, within the 4 seconds.
    ExpectRefusal("广告冷却中，请稍后再试！");

    Play("wait 4");
    Ask();
    Play("watch-video");
    CloseResultPage();
    ExpectCoinsOnMainScreen(2 * kVideoCoins);
    // The cool-down is running here just as it was after the first video, so the daily limit takes
    // precedence in the notice.
    ExpectRefusal("今日视频福利达到上限，请明日再来！");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins, kVideoCoins));
}

TEST_F(WelfareVideo, ASkippedOnePaysNothingButStartsTheCoolDown) {
    Arrive();
    const int diamonds = Held(DataType::zhuanshi);
    Ask();
    Play("skip-video\nexpect box 请完整观看视频\nexpect page \"\"");
    // The notice tells the seconds left, so only the part after the number is compared.
    ExpectRefusal("~秒后再试！");
    EXPECT_THAT(Ledger(), IsEmpty());
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds);
    // A skipped video uses up none of the day's count.
    EXPECT_EQ(GameData::Instance().dayCount->count, 0);
}

TEST_F(WelfareVideo, ABannedPositionPaysNothingAndThenShowsNothing) {
    Arrive();
    Ask();
    Play("until ad Video");
    // The ban falls while the video is already playing, so it is the payment that is refused and
    // not the showing.
    office->BanPosition(player, AdPositions::kRewarded);
    // Skipping 5 seconds gets past the cool-down, so the refusal that follows can only come from
    // the ban.
    Play("watch-video\nexpect page \"\"\nskip 5");
    ExpectRefusal("当前广告位暂时不可用，请稍后再试！");
    EXPECT_THAT(Ledger(), IsEmpty());
}

TEST_F(WelfareVideo, WithNoneLoadedThePlayerIsToldAndALaterTryWorks) {
    Arrive();
    Play("ad Video show-fails");
    ExpectRefusal("广告正在加载中，请稍后再试！");
    // The failure is set between the restart and the login, so that it is in place before the game
    // loads its first video.
    Play("restart\nad Video load-fails\nlogin\nwait 5");
    ExpectRefusal("广告正在加载中，请稍后再试！");
    // This try finds none either, but has one loaded.
    Play("ad Video works");
    ExpectRefusal("广告正在加载中，请稍后再试！");
    // This follows a refusal at once and still works, so a try that finds no video starts no
    // cool-down.
    Ask();
    Play("watch-video");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
}

// Waits for the real reply before it throws, so the server has already paid when the connection
// seems to break. The reply counts as paying when its "data" is 2000. Others pass without touching
// the flag, and since the exchange sets it, a second paying reply gets through.
Task<HttpResponse> LoseFirstPayment(Task<HttpResponse> send, bool* lost) {
    HttpResponse response = co_await std::move(send);
    const bool pays = Json::Parse(response.body)["data"].Dump() == std::to_string(kVideoCoins);
    if (pays && !std::exchange(*lost, true)) throw HttpError("The connection broke");
    co_return response;
}

TEST_F(WelfareVideo, AnAnswerThatIsLostIsAskedForAgainAndPaidOnce) {
    Arrive();
    const int diamonds = Held(DataType::zhuanshi);
    bool lost = false;
    HttpClient::Instance().interceptor = [&](HttpRequest, Task<HttpResponse> send) {
        return LoseFirstPayment(std::move(send), &lost);
    };
    Ask();
    Play("watch-video\nwait 1\nexpect text BackTitle/hbValue +2000");
    // The interceptor refers to a local variable, so it has to go before the test ends.
    HttpClient::Instance().interceptor = nullptr;
    EXPECT_TRUE(lost);
    // Asked twice, the server has booked one payment.
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds + 288);
    CloseResultPage();
    ExpectCoinsOnMainScreen(kVideoCoins);
}

TEST_F(WelfareVideo, ALoginThatExpiresDuringTheVideoLeadsBackToTheLoginScreen) {
    Arrive();
    const int diamonds = Held(DataType::zhuanshi);
    Ask();
    Play("until ad Video\nwait 1");
    // The token runs out during the video, so the request for payment meets an expired login.
    office->ExpireTokens(player);
    Play("watch-video\nexpect box ~UID:\nexpect page \"\"\nexpect tappable LoginButton");
    EXPECT_THAT(Ledger(), IsEmpty());
    EXPECT_EQ(Held(DataType::zhuanshi), diamonds);

    Play("login\nwait 5");
    Ask();
    Play("watch-video");
    // One entry: the video that was watched before the new login stays unpaid.
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
}

TEST_F(WelfareVideo, TheMessageBoxAndTheStarGateOfferIt) {
    Arrive();
    BoxManager::Instance().ShowGuanggaoMessage();
    Play("wait 0.4\ntap Dialog/Ok\nwatch-video");
    CloseResultPage();
    // The ring is still charging, which the star gate does not mind.
    LocalDataBase::Instance().SetDataNum(DataType::zhuanshi, 0);
    LocalDataBase::Instance().SetSelectCopyLevel(2);
    // The skip passes the cool-down of 4 seconds since the first video.
    Play("skip 5\nopen EnoughPage\ntap Dialog/Unlock\nwait 0.4\ntap Dialog/Ok\nwatch-video");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins, kVideoCoins));
}

TEST_F(WelfareVideo, TheStartGiftTopsUpTheStaminaAndOffersIt) {
    Arrive();
    Play("open StartGiftPage\ntap Dialog/Get\nuntil ad Video\nwait 0.1\nexpect page \"\"");
    // The stamina is there while the video still plays, so it does not depend on watching to the
    // end.
    EXPECT_EQ(Held(DataType::power), LocalDataBase::maxPower + 3);
    Play("watch-video");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
}

// Adds up four kinds, so that a gift counts whichever of them it is.
int BoostersHeld() {
    int count = 0;
    for (const EquipEnumID booster :
         {EquipEnumID::Hammer, EquipEnumID::Exchange, EquipEnumID::RowColEliminate, EquipEnumID::BomEffect})
        count += LocalDataBase::Instance().GetEquipNum(booster);
    return count;
}

TEST_F(WelfareVideo, TheLastChanceAddsFiveMovesAndABoosterAndTheLevelGoesOn) {
    Arrive();
    Play("level 5");
    ASSERT_EQ(LevelData::Instance().type, CopyType::MoveLimit);
    // The hinted move takes the limit from 6 to 5, which brings the offer. Five more moves make
    // 10, and the move after the video leaves 9.
    MissionManager::Instance().SetLimitAmount(6);
    PlayHint();
    const int boosters = BoostersHeld();
    Play("expect box ~增加5步\nwait 0.4\ntap Dialog/Ok\nuntil ad Video\nwait 0.1\nexpect limit 10");
    // Moves and booster arrive as the video opens; the coins wait until it has been watched.
    EXPECT_EQ(BoostersHeld(), boosters + 1);
    Play("watch-video");
    EXPECT_THAT(Ledger(), ElementsAre(kVideoCoins));
    CloseResultPage();
    PlayHint();
    Play("expect limit 9");
}

}  // namespace
}  // namespace lumaloo
