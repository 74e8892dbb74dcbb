#include <thread>

#include "engine/files/settings.hpp"
#include "net/game_server/messages/handshake.pb.h"
#include "net/game_server/opcodes.hpp"
#include "net/game_server/socket/socket_controller.hpp"
#include "support/tcp_peer.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using namespace Com::Communication;

void Nap() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CSLoginTcp LoginWith(std::string key) {
    CSLoginTcp login;
    login.set_sessionkey(std::move(key));
    return login;
}

class SocketChannel : public WorldTest {
public:
    /// Steps while the other thread works in real time, and once more when the condition holds.
    bool Eventually(const std::function<bool()>& condition) {
        constexpr double kLimitSeconds = 300;
        const bool held = StepUntil([&] { return Nap(), condition(); }, kLimitSeconds);
        Step();
        return held;
    }
    bool Reaches(SocketState state) {
        return Eventually([&] { return channel.State() == state; });
    }
    bool Receives(size_t count) {
        return Eventually([&] { return received.size() == count; });
    }

    void Connect(float autoBeatTime = 0) {
        Settings::Instance().Override("game_server.socket_port", int64_t{peer.Port()});
        channel.InitSocket(autoBeatTime, 1000);
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(Reaches(SocketState::WORKING));
    }
    void Listen(int opcode) {
        channel.RegistReceiveHandler(opcode, channel, [this](int protoId, const GameMessagePtr& msg) {
            received.emplace_back(protoId, msg);
        });
    }

    TcpPeer peer;
    SocketController& channel = SocketController::AddSocketChannel("game");
    std::vector<Packet> received;
};

TEST_F(SocketChannel, SendsFramesOnlyWhileItWorks) {
    EXPECT_EQ(channel.State(), SocketState::NONE);
    EXPECT_FALSE(channel.Send(OpDefine::CSLoginTcp, LoginWith("k")));
    Connect();
    EXPECT_TRUE(channel.Send(OpDefine::CSLoginTcp, LoginWith("k")));
    EXPECT_TRUE(channel.Send({OpDefine::CSLogin, std::make_shared<CSLogin>()}));
    channel.Close();
    EXPECT_FALSE(channel.Send(OpDefine::CSLoginTcp, LoginWith("k")));
    EXPECT_EQ(channel.State(), SocketState::CREATE);
    EXPECT_EQ(peer.Read(100), Hex("00000003 00004e20 0a016b   00000000 00004e26"));
}

TEST_F(SocketChannel, FramesNeverInterleaveWhenThePeerIsSlowToRead) {
    constexpr size_t kKeyBytes = 1'000'000;
    constexpr std::string_view kLetters = "abcdefghijklmnop";
    Connect();
    for (const char letter : kLetters) {
        ASSERT_TRUE(channel.Send(OpDefine::CSLoginTcp, LoginWith(std::string(kKeyBytes, letter))));
    }
    for (const char letter : kLetters) {
        ASSERT_EQ(peer.Read(12), Hex("000f4244 00004e20 0a c0843d")) << letter;
        ASSERT_TRUE(peer.Read(kKeyBytes) == std::string(kKeyBytes, letter)) << letter;
    }
}

TEST_F(SocketChannel, AssemblesFramesThatArriveAByteAtATimeOrAllAtOnce) {
    Connect();
    Listen(OpDefine::SCLoginTcp);
    Listen(9999);
    for (const char byte : Hex("00000004 00004e21 0803 1001")) {
        Step();
        EXPECT_TRUE(received.empty());
        peer.Write({&byte, 1});
        Nap();
    }
    // An empty message, one that nobody listens for, and one of an unknown opcode.
    peer.Write(Hex("00000000 00004e21   00000000 00004e23   00000001 0000270f ff"));
    ASSERT_TRUE(Receives(3));
    EXPECT_EQ(received[0].BodyAs<SCLoginTcp>()->errorcode(), 3);
    EXPECT_EQ(received[0].BodyAs<SCLoginTcp>()->loginret(), 1);
    EXPECT_EQ(received[1].BodyAs<SCLoginTcp>()->errorcode(), 0);
    EXPECT_EQ(received[2].nOpCode, 9999);
    EXPECT_FALSE(received[2].kBody);
}

TEST_F(SocketChannel, TakesTheLongestBodyAndEndsOnABadFrame) {
    Connect();
    Listen(OpDefine::CSLoginTcp);
    peer.Write(Hex("00001f98 00004e20 0a 953f") + std::string(8085, 'k'));
    ASSERT_TRUE(Receives(1));
    EXPECT_EQ(received[0].BodyAs<CSLoginTcp>()->sessionkey(), std::string(8085, 'k'));

    for (const std::string& frame :
         {Hex("00001f99 00004e20 0a 963f") + std::string(8086, 'k'), Hex("ffffffff 00004e20"),
          Hex("fffffffc"), Hex("80000000"), Hex("7fffffff"), Hex("00000002 00004e20 0a05")}) {
        Connect();
        peer.Write(frame);
        EXPECT_TRUE(Reaches(SocketState::ERROR)) << testing::PrintToString(frame.substr(0, 4));
    }
    EXPECT_TRUE(Logged("Exception happens in socket receive data. Exception a frame cannot hold 8089"));
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(SocketChannel, StaysClosedAfterThePeerHasClosedUntilItReconnects) {
    Connect();
    Listen(OpDefine::SCLoginTcp);
    peer.Write(Hex("00000000 00004e21   00000004 00004e21 08"));
    peer.HangUp();
    ASSERT_TRUE(Reaches(SocketState::CLOSE));
    EXPECT_TRUE(Logged("remote close the socket"));
    EXPECT_EQ(received.size(), 1u) << "the whole frame counts, the half one does not";
    EXPECT_FALSE(channel.Send(OpDefine::CSLoginTcp, LoginWith("k")));

    channel.Reconnect();
    ASSERT_TRUE(peer.Accept());
    peer.Write(Hex("00000000 00004e21"));
    EXPECT_TRUE(Receives(2));

    peer.StopListening();
    channel.Reconnect();
    EXPECT_TRUE(Reaches(SocketState::ERROR));
    EXPECT_TRUE(Logged("Socket connect Error"));
}

TEST_F(SocketChannel, CallsHandlersInOrderUntilTheyAreRemoved) {
    Connect();
    Tracked first, second;
    std::string calls;
    channel.RegistReceiveHandler(1, first, [&](int, const GameMessagePtr&) { calls += "a"; });
    channel.RegistReceiveHandler(1, second, [&](int, const GameMessagePtr&) { calls += "b"; });
    channel.RegistReceiveHandler(2, first, [&](int, const GameMessagePtr&) { channel.Close(); });
    peer.Write(Hex("00000000 00000001"));
    ASSERT_TRUE(Eventually([&] { return calls == "ab"; }));

    channel.UnregistReceiveHandler(1, first);
    peer.Write(Hex("00000000 00000001   00000000 00000002   00000000 00000001"));
    ASSERT_TRUE(Reaches(SocketState::CREATE));
    EXPECT_EQ(calls, "abb");
}

TEST_F(SocketChannel, MayBeClosedAtAnyMomentOfItsWork) {
    for (int round = 0; round < 50; ++round) {
        TcpPeer other;
        channel.InitSocket("127.0.0.1", other.Port(), 0, 1000);
        if (round % 2 == 0) {
            ASSERT_TRUE(other.Accept());
            other.Write(Hex("00000000 00004e21   00000000 00004e21   0000"));
            channel.Send(OpDefine::CSLoginTcp, LoginWith("k"));
        }
        channel.Close();
        ASSERT_EQ(channel.State(), SocketState::CREATE);
    }
}

TEST_F(SocketChannel, AHeartbeatIsDueAfterSilenceOnly) {
    constexpr float kIntervalSeconds = 400;
    int beats = 0;
    channel.onHeartBeatDue.Connect([&] { ++beats; });
    Connect(kIntervalSeconds);
    for (int i = 0; i < 3; ++i) {
        channel.Send(OpDefine::CSLoginTcp, LoginWith("k"));
        World::Current().Step(kIntervalSeconds - 1);
    }
    EXPECT_EQ(beats, 0);
    Pass(3);
    EXPECT_EQ(beats, 1);
}

TEST_F(SocketChannel, ANameBelongsToItsFirstChannelWhileThatLives) {
    SceneObject& namesake = Root().CreateChild("game");
    EXPECT_FALSE(namesake.Add<SocketController>().HasInit());
    namesake.Destroy();
    Step();
    EXPECT_EQ(&SocketController::AddSocketChannel("game"), &channel);

    Connect();
    EXPECT_FALSE(channel.HasInit()) << "a connection is not the owner's mark";
    channel.Object().Destroy();
    Step();
    EXPECT_EQ(SocketController::GetSocketController("game"), nullptr);
    EXPECT_EQ(peer.Read(1), "");
}

}  // namespace
}  // namespace lumaloo
