#include "server/http/file_reserve.hpp"

#include <filesystem>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/open_files.hpp"

namespace lumaloo::server {
namespace {

/// What the descriptor is open on, as the kernel names it.
std::string Target(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

bool CanOpenAFile() {
    const int opened = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (opened >= 0) close(opened);
    return opened >= 0;
}

struct CountingWaiter final : FileReserve::Waiter {
    void OnReserveBack() override { ++told; }
    int told = 0;
};

TEST(Reserve, GivesANumberUpForANewcomerAndTakesAClosingSocketsNumberBackBeforeAnyOpenCan) {
    FileReserve files(1);
    ASSERT_EQ(files.Held(), 1U);
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
    const std::string socketTarget = Target(sockets[0]);
    {
        const NoFileLeft full;
        ASSERT_FALSE(CanOpenAFile());
        EXPECT_TRUE(files.GiveUp());
        EXPECT_FALSE(files.GiveUp()) << "the only one is given up";
        // The newcomer takes the number given up.
        const int newcomer = open("/dev/null", O_RDONLY | O_CLOEXEC);
        EXPECT_GE(newcomer, 0);
        EXPECT_FALSE(CanOpenAFile());

        // The socket closes, and its number is the reserve's at once.
        files.Close(sockets[0]);
        EXPECT_EQ(files.Held(), 1U);
        EXPECT_FALSE(CanOpenAFile());
        EXPECT_NE(Target(sockets[0]), socketTarget);
        char byte = 0;
        EXPECT_EQ(recv(sockets[1], &byte, 1, 0), 0) << "the other end sees the close";
        close(newcomer);
    }
    // With the reserve whole, a socket closes as any other.
    files.Close(sockets[1]);
    EXPECT_EQ(Target(sockets[1]), "");
    EXPECT_EQ(files.Held(), 1U);
}

TEST(Reserve, OwesNoMoreThanItLacksAndTellsThoseWhoWaitOnceItIsBack) {
    FileReserve files(2);
    CountingWaiter waiter;
    EXPECT_FALSE(files.Await(waiter)) << "held already";
    EXPECT_FALSE(files.Owe()) << "whole";
    ASSERT_TRUE(files.GiveUp());
    ASSERT_TRUE(files.GiveUp());
    EXPECT_TRUE(files.Owe());
    EXPECT_TRUE(files.Owe());
    EXPECT_FALSE(files.Owe()) << "two are on their way";
    files.Forgive();
    EXPECT_TRUE(files.Owe());
    EXPECT_TRUE(files.Await(waiter));
    EXPECT_TRUE(files.Await(waiter)) << "waits once, however often asked";

    // A connection closed for the reserve pays its debt, and the first one back is told.
    files.Close(open("/dev/null", O_RDONLY | O_CLOEXEC), true);
    EXPECT_EQ(files.Held(), 1U);
    EXPECT_EQ(waiter.told, 1);
    EXPECT_TRUE(files.GiveUp());
    EXPECT_TRUE(files.Owe()) << "one is owed, and two lacking";
    EXPECT_FALSE(files.Owe());

    // Whatever closes while it is short fills it, and a sweep fills it from free files.
    files.Close(open("/dev/null", O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(files.Held(), 1U);
    files.TopUp();
    EXPECT_EQ(files.Held(), 2U);
    EXPECT_EQ(waiter.told, 1) << "told once for each wait";
    files.Forget(waiter);
}

}  // namespace
}  // namespace lumaloo::server
