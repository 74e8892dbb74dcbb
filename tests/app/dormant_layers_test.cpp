/*
 * Exercises layers that ordinary play leaves alone: the packets of the game server and the phone's
 * store. A loopback peer with prepared replies takes the server's place, and the store is reached
 * by changing the platform after the start. Results are read from the notice boxes, a callback and
 * the bundle's state.
 */
#include "foundation/roots/system_config.hpp"
#include "game_support/game_test.hpp"
#include "native/store/statistics.hpp"
#include "native/store/store_caller.hpp"
#include "native/store/store_purchase.hpp"
#include "net/game_server/http/packet_bundle.hpp"
#include "shell/login/game_server_login.hpp"
#include "support/loopback_peer.hpp"

namespace lumaloo {
namespace {

class DormantLayers : public GameTest {
public:
    void InstallThePhonesStore() {
        Start();
        // Set before the device info is loaded, so that the load already finds the new platform.
        SystemConfig::Instance().platformId = PlatformId::GooglePlay;
        NativeCaller::loadDeviceInfo();
    }
};

TEST_F(DormantLayers, TheGameLeavesTheGameServerAloneButDeliversItsRepliesWhenAsked) {
    LoopbackPeer server(LoopbackPeer::Answer(200, Hex("00000002 00004e27 2007")));
    // This reply is meant for the first request, and the one given at construction for those after
    // it.
    server.AnswerOnce(LoopbackPeer::Answer(200, Hex("00000000 00004e25")));
    Start("[game_server]\naddress = \"" + server.Url() + "\"");
    Play("wait 1");
    // The address is configured, yet a second of play has sent nothing there.
    EXPECT_TRUE(server.Requests().empty());

    GameServerLogin::SendCheckVersion();
    Play("wait 1");
    EXPECT_EQ(PacketBundle::Instance().m_nServerID, 7);
}

TEST_F(DormantLayers, ThePhonesStoreSellsOnlyWhatThePlayerConfirms) {
    InstallThePhonesStore();
    int bought = 0;
    // The callback adds the product's number, so bought stays 0 until a purchase succeeds and
    // shows 2 after exactly one.
    const auto buy = [&] { SDKObjecty::buyProduct(2, [&](int tab) { bought += tab; }); };
    // Without Init the purchase fails with a notice instead of opening the card.
    buy();
    Play("wait 1\nexpect box \"~pay failed\"");

    SDKObjecty::Init();
    buy();
    Play("wait 1\ntap Card/Cancel\nwait 1\nexpect box \"~pay canceled\"");
    // Neither the failed nor the cancelled purchase has run the callback.
    EXPECT_EQ(bought, 0);

    buy();
    Play("wait 1\ntap Card/Confirm\nwait 1\nexpect box ~购买成功");
    EXPECT_EQ(bought, 2);
}

// The phone throws for a method that it lacks.
TEST_F(DormantLayers, ThePhoneKnowsEveryCallOfTheStoreLayer) {
    InstallThePhonesStore();
    // The calls down to openCafeHome have no result to look at; getting past them without an
    // exception is the check. Logging out and quitting also answer with a box.
    NativeCaller::initSdk("127.0.0.1");
    NativeCaller::sdkLogin("");
    NativeCaller::showToolBar();
    NativeCaller::hideToolBar();
    NativeCaller::accountSwitch();
    NativeCaller::updateGame("");
    GameDataStatistics::openCafeHome();
    NativeCaller::logout();
    Play("wait 1\nexpect box \"~logout successed\"");
    NativeCaller::quit();
    Play("wait 1\nexpect box \"~quit game\"");
}

}  // namespace
}  // namespace lumaloo
