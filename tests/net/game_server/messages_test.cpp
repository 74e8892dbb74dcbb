#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "net/game_server/frame.hpp"
#include "net/game_server/http/packet_bundle.hpp"
#include "net/game_server/message_codec.hpp"
#include "net/game_server/messages/payments.pb.h"
#include "net/game_server/messages/player.pb.h"
#include "net/game_server/opcodes.hpp"
#include "support/tcp_peer.hpp"

namespace lumaloo {
namespace {

using namespace Com::Communication;

TEST(Opcodes, RunWithoutAGapAndEachDecodesToTheMessageOfItsName) {
    std::vector<int> opcodes = {10000};
    for (int opcode = 20000; opcode <= 20113; ++opcode) opcodes.push_back(opcode);
    for (const int opcode : opcodes) {
        const GameMessagePtr message = PBConvert::toObject(opcode, "");
        ASSERT_TRUE(message) << opcode;
        EXPECT_EQ(message->GetTypeName(), "Com.Communication." + OpcodeName(opcode));
        EXPECT_EQ(PBConvert::toBytes(opcode, *message), "");
    }
    EXPECT_EQ(OpcodeName(20075), "SCActivityBossGet");
    EXPECT_EQ(OpcodeName(20114), "END");
    EXPECT_EQ(OpcodeName(9999), "9999");
    EXPECT_FALSE(PBConvert::toObject(20114, "anything"));
    EXPECT_FALSE(PBConvert::toObject(9999, ""));
}

TEST(Messages, AreWrittenAsTheServerReadsThem) {
    CSLogin login;
    login.set_platformuid("");
    login.set_logintype(0);
    login.set_zoneid(999);
    EXPECT_EQ(login.SerializeAsString(), Hex("28 e707"));

    CSSyncInstData sync;
    for (const int uid : {1, 2, -1}) sync.add_deleteheros(uid);
    EXPECT_EQ(sync.SerializeAsString(), Hex("40 01  40 02  40 ffffffffffffffffff01")) << "never packed";

    CustomPayItem item;
    item.set_amount(1.5f);
    EXPECT_EQ(item.SerializeAsString(), Hex("15 0000c03f"));
}

TEST(Messages, KeepTheFieldsThatTheyDoNotKnow) {
    const std::string bytes = Hex("28 e707  22 01 30");
    EXPECT_EQ(PBConvert::toBytes(0, *PBConvert::toObject(OpDefine::CSLogin, bytes)), bytes);
}

TEST(Messages, AreReadFromTheirSliceOnly) {
    const std::string bytes = Hex("ff  20 07  ff");
    EXPECT_EQ(Packet(0, PBConvert::toObject(OpDefine::SCLogin, bytes, 1, 2)).BodyAs<SCLogin>()->zoneid(), 7);
    EXPECT_THROW(PBConvert::toObject(OpDefine::SCLogin, bytes), MessageError);
    EXPECT_THROW(PBConvert::toObject(OpDefine::SCLogin, bytes, 1, SIZE_MAX), MessageError);
    EXPECT_THROW(PBConvert::toObject(OpDefine::SCLogin, bytes, 5, 0), MessageError);
    EXPECT_THROW(ByteGetInt(bytes, 1), MessageError);
}

/// Whether the bytes are a reply. They are copied to a block of their exact size, so that the address
/// sanitizer sees a read past their end.
bool Decodes(const std::string& bytes) {
    const std::vector<char> exact(bytes.begin(), bytes.end());
    try {
        return PacketBundle::ToObject({exact.data(), exact.size()}).has_value();
    } catch (const MessageError&) {
        return false;
    }
}

TEST(Messages, SurviveTruncatedGarbledAndRandomBytes) {
    const google::protobuf::LogSilencer quietAboutBadText;
    SCBeginGame state;
    state.set_playerkey("0123456789abcdef");
    state.mutable_instplayer()->set_name("小羊");
    state.add_instheros()->add_skilluids(-5);
    state.add_instmails()->add_rewards()->set_num(3);
    const std::string whole = WriteFrame(OpDefine::SCBeginGame, state);
    ASSERT_TRUE(Decodes(whole));
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(Decodes(whole.substr(0, size))) << size;
        if (size >= kFrameHeaderBytes)
            Decodes(ByteWriteInt(size - kFrameHeaderBytes) + whole.substr(4, size - 4));
    }

    RandomSequence random(1);
    const auto anyByte = [&] { return static_cast<char>(random.Range(0, 256)); };
    for (int round = 0; round < 10'000; ++round) {
        std::string garbled = whole;
        for (int i = 0; i < 3; ++i) garbled[random.Range(0, static_cast<int>(whole.size()))] = anyByte();
        Decodes(garbled);

        std::string noise(random.Range(0, 40), '\0');
        std::ranges::generate(noise, anyByte);
        Decodes(noise);
        Decodes(ByteWriteInt(noise.size()) + ByteWriteInt(random.Range(20000, 20114)) + noise);
    }
}

}  // namespace
}  // namespace lumaloo
