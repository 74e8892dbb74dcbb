/*
 * Runs the version check and the login behind it against a loopback peer, and compares the bytes
 * sent and the state left behind. The peer hands out the queued replies in order and answers 500
 * to whatever comes after them. A good version reply makes the login request follow without
 * another call, and the login reply fills in the account key, the zone and the server time. Other
 * replies end the exchange after one request.
 */
#include "shell/login/game_server_login.hpp"

#include "engine/core/browser.hpp"
#include "engine/core/system_info.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/components.hpp"
#include "foundation/timing/server_time.hpp"
#include "native/store/store_caller.hpp"
#include "net/game_server/http/net_manager.hpp"
#include "net/game_server/http/packet_bundle.hpp"
#include "net/game_server/messages/handshake.pb.h"
#include "support/loopback_peer.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

class GameServerLoginTest : public WorldTest {
public:
    void SetUp() override {
        RegisterFoundationComponents();
        SystemInfo& system = SystemInfo::Instance();
        system.deviceUniqueIdentifier = "abc";
        system.deviceModel = "m";
        system.deviceName = "n";
        system.deviceType = "t";
        system.operatingSystemFamily = "f";
        system.operatingSystem = "o";
        // Follows the fields above, whose fixed values turn up again in the login request compared
        // byte by byte.
        NativeCaller::loadDeviceInfo();
        NetManager::ResetZoneUrl(server.Url());
    }

    void CheckVersion(const std::vector<std::string>& replies) {
        for (const std::string& reply : replies) server.AnswerOnce(LoopbackPeer::Answer(200, reply));
        GameServerLogin::SendCheckVersion();
        // Nothing runs by itself here: each round advances the world and then the network manager,
        // and ten rounds leave time for both exchanges.
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            NetManager::Instance().NetTick(kFrameSeconds, 1);
        }
    }

    LoopbackPeer server{LoopbackPeer::Answer(500, "")};
};

TEST_F(GameServerLoginTest, TheVersionCheckLeadsToTheLogin) {
    // Two entries named "k"; then a clock that is an hour ahead, an account key and zone 7.
    CheckVersion({Hex("00000010 00004e25  2a06 1a016b 220131  2a06 1a016b 220132"),
                  Hex("0000001b 00004e27  10 80c1abe7ca33  1a10") + "0123456789abcdef" + Hex("2007")});

    // The 0b in front is the length of the 11 characters that follow, as Protobuf writes a string.
    const std::string channel = Hex("0b") + "sanxiao_ios";
    const std::string device = Hex("0b") + "sanxiao_abc";
    const std::vector<std::string> requests = server.Requests();
    // Stops the test here if a request is absent, since the next line indexes the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].ends_with(Hex("0000001c 00004e24  080a 32") + channel + Hex("7a") + device));
    EXPECT_EQ(server.LastBody(), Hex("00000046 00004e26  0a") + channel + Hex("12") + device +
                                     Hex("28e707 32016d 3a016e 420174 4a0166 52016f 5a") + device +
                                     Hex("7a") + device);

    // Both entries are named "k", and the later one wins.
    EXPECT_EQ(GameServerLogin::Instance().globalConfigDatas.at("k")->info(), "2");
    EXPECT_EQ(PacketBundle::Instance().m_sAccountLoginKey, "0123456789abcdef");
    EXPECT_EQ(PacketBundle::Instance().m_nServerID, 7);
    EXPECT_NEAR(ServerTimerTool::CurrentTime().SecondsSince(DateTime::Now()), 3600, 1);
}

TEST_F(GameServerLoginTest, AnUpdateAFailureOrAStrayReplyStopsIt) {
    const std::string replies[] = {
        Hex("00000013 00004e25  0a11") + "select_update_app",
        Hex("00000000 00002710"),
        Hex("00000000 00004e27"),
        "",
        Hex("0000000f 00004e25  0a0a") + "update_app" + Hex("1201") + "u",
    };
    size_t requests = 0;
    for (const std::string& reply : replies) {
        // Checked before each reply, so it also proves that the replies before it opened no box.
        // Requests add up over the loop, and one more per reply means that no login followed.
        EXPECT_EQ(BoxManager::Instance().OpenText(), "");
        CheckVersion({reply});
        EXPECT_EQ(server.Requests().size(), ++requests);
    }

    std::string opened;
    Browser::Instance().onOpen.Connect([&](const std::string& url) { opened = url; });
    EXPECT_EQ(BoxManager::Instance().OpenText(), "有新版本可供更新，前往更新哦");
    BoxManager::Instance().buttonOk->Click();
    EXPECT_EQ(opened, "u");
}

}  // namespace
}  // namespace lumaloo
