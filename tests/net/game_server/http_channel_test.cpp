#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/files/settings.hpp"
#include "net/game_server/http/net_manager.hpp"
#include "net/game_server/http/packet_bundle.hpp"
#include "net/game_server/messages/handshake.pb.h"
#include "support/loopback_peer.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using namespace Com::Communication;
using testing::HasSubstr;

/// On the wire: 08 0a.
GameMessagePtr SmallMessage() {
    auto message = std::make_shared<CSCheckVersion>();
    message->set_appversion(10);
    return message;
}

class HttpChannel : public WorldTest {
public:
    struct Outcome {
        Packet packet;
        bool success;
    };

    HttpHandler Noting() {
        return [this](const Packet& packet, bool success) { outcomes.push_back({packet, success}); };
    }
    bool Send(int opcode = OpDefine::CSCheckVersion) {
        return NetManager::Instance().SendHttp(opcode, SmallMessage(), Noting(), true);
    }
    void Settle() {
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            NetManager::Instance().NetTick(kFrameSeconds, 1);
        }
    }
    std::string BytesSentFor(int opcode) {
        EXPECT_TRUE(Send(opcode));
        Settle();
        return peer.LastBody();
    }

    void SetUp() override { NetManager::ResetZoneUrl(peer.Url()); }

    LoopbackPeer peer{"no answer in HTTP"};
    std::vector<Outcome> outcomes;
};

TEST_F(HttpChannel, PostsEachOpcodeWithItsHeader) {
    Settings::Instance().Override("game_server.clearance", "LET_ME_IN_");
    PacketBundle& login = PacketBundle::Instance();
    login.m_nServerID = 999;

    EXPECT_EQ(BytesSentFor(20004), Hex("00000002 00004e24 080a"));
    EXPECT_EQ(BytesSentFor(20006), Hex("00000002 00004e26 080a"));
    EXPECT_EQ(BytesSentFor(20010), Hex("00000002 00004e2a 000003e7 080a"));
    const std::string head = peer.Requests()[0];
    EXPECT_THAT(head, testing::StartsWith("POST /entry/ "));
    EXPECT_THAT(head, HasSubstr("\r\nContent-Type: application/json\r\nCLEARANCE: LET_ME_IN_\r\n"));

    const std::string noKey(16, '\0');
    const std::string first = BytesSentFor(20012);
    const std::string firstKey = first.substr(36, 6);
    EXPECT_THAT(firstKey, testing::MatchesRegex("[0-8A-Za-z]{6}"));
    EXPECT_EQ(first,
              Hex("00000002 00004e2c 000003e7 0000000000000000") + noKey + firstKey + noKey + Hex("080a"));

    login.m_lPlayerID = -2;
    login.m_sPlayerKey = "ab羊";
    login.m_sAccountLoginKey = "0123456789abcdefTOO LONG";
    const std::string second = BytesSentFor(20012);
    EXPECT_NE(second.substr(36, 6), firstKey);
    EXPECT_EQ(second, Hex("00000002 00004e2c 000003e7 fffffffffffffffe 61623f 00000000000000000000000000") +
                          second.substr(36, 6) + "0123456789abcdef" + Hex("080a"));
}

TEST_F(HttpChannel, EveryKindOfReplyEndsTheRequestOnceOnEitherBackEnd) {
    const struct {
        int status;
        const char* reply;
        bool success;
        int opcode;
        const char* logged;
    } cases[] = {
        {200, "00000002 00004e27 2007", true, 20007, ""},
        {200, "00000002 00004e27 2007 ffff", true, 20007, ""},
        {200, "00000001 0000270f ff", true, 9999, ""},
        {200, "00000008 00002710 0a026e6f 12024537", false, 10000, "E7:no"},
        {200, "", false, 20004, "Message Format Error: 底层传输协议格式异常"},
        {200, "00000000 00004e", false, 20004, "Message Format Error"},
        {200, "00000003 00004e27 2007", false, 20004, "Message Format Error"},
        {200, "ffffffff 00004e27 2007", false, 20004, "Message Format Error"},
        {200, "7fffffff 00004e27 2007", false, 20004, "Message Format Error"},
        {200, "00000001 00004e27 20", false, 20004, "Message Translate Error"},
        {404, "00000002 00004e27 2007", false, 20004, "UpdataCompleted error: 404"},
        {0, "", false, 20004, "Mask time over"},
    };
    for (const bool plainBackEnd : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.status << " " << c.reply << " " << plainBackEnd);
            Restart();
            outcomes.clear();
            std::string serverError;
            HTTPManager channel(plainBackEnd);
            channel.netErrorHandle = [&](auto& code, auto& text) {
                serverError = fmt::format("{}:{}", code, text);
            };
            channel.SetServerUrl(peer.Url(), "");
            if (c.status != 0) peer.AnswerOnce(LoopbackPeer::Answer(c.status, Hex(c.reply)));

            ASSERT_TRUE(channel.Send(OpDefine::CSCheckVersion, SmallMessage(), true, Noting()));
            for (int frame = 0; frame < 4; ++frame) {
                Step();
                channel.Tick();
            }
            ASSERT_EQ(outcomes.size(), 1u);
            const auto& [packet, success] = outcomes[0];
            EXPECT_EQ(success, c.success);
            EXPECT_EQ(packet.nOpCode, c.opcode);
            EXPECT_EQ(packet.kBody == nullptr, c.opcode == 9999);
            if (const auto login = packet.BodyAs<SCLogin>()) EXPECT_EQ(login->zoneid(), 7);
            EXPECT_EQ(serverError, c.opcode == 10000 ? "E7:no" : "");
            EXPECT_TRUE(c.success || Logged(c.logged));
            EXPECT_FALSE(channel.Sending());
        }
    }
}

TEST_F(HttpChannel, TakesOneRequestUntilItsOutcomeIsDelivered) {
    EXPECT_FALSE(NetManager::Instance().SendHttp(OpDefine::CSLogin, nullptr, Noting(), false));
    ASSERT_TRUE(Send());
    EXPECT_FALSE(Send(OpDefine::CSLogin));
    EXPECT_TRUE(Logged("时机不对 sending:CSLogin"));

    NetManager::ResetZoneUrl(peer.Url());
    EXPECT_FALSE(Send(OpDefine::CSLogin)) << "a new address does not displace the request under way";
    Step(3);
    EXPECT_FALSE(Send(OpDefine::CSLogin)) << "ended, but not delivered";
    EXPECT_TRUE(outcomes.empty());

    Settle();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].packet.nOpCode, OpDefine::CSCheckVersion);
    EXPECT_TRUE(Logged("BoxManager.ClearNetMask()"));
    EXPECT_TRUE(Send());
}

TEST_F(HttpChannel, WithoutAnAddressEachRequestFailsOnceEvenWhenItsHandlerSendsAgain) {
    NetManager::Release();
    int failures = 0;
    HttpHandler retry = [&](const Packet&, bool success) {
        failures += success ? 0 : 1;
        EXPECT_TRUE(NetManager::Instance().SendHttp(OpDefine::CSLogin, SmallMessage(), retry, false));
    };
    retry({}, true);
    EXPECT_EQ(failures, 0);
    Settle();
    EXPECT_EQ(failures, 4) << "one a tick";
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(HttpChannel, AForgottenRequestReachesNobody) {
    ASSERT_TRUE(Send());
    NetManager::Release();
    HTTPManager channel(false);
    channel.SetServerUrl(peer.Url(), "");
    ASSERT_TRUE(channel.Send(OpDefine::CSLogin, SmallMessage(), true, Noting()));
    channel.CleanCatch();
    Settle();
    channel.Tick();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(channel.Send(OpDefine::CSLogin, SmallMessage(), true, Noting()));
}

}  // namespace
}  // namespace lumaloo
