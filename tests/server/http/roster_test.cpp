#include "server/http/roster.hpp"

#include <array>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumaloo::server {
namespace {

/// A connection's socket and the end that its client holds.
struct Pair {
    Pair() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()); }
    ~Pair() {
        for (const int end : ends) close(end);
    }
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;

    int Socket() const { return ends[0]; }
    /// The server shuts the socket of a connection that it closes, and the client sees the end at once.
    bool Shut() const {
        pollfd client{ends[1], POLLIN, 0};
        return poll(&client, 1, 0) == 1;
    }

    std::array<int, 2> ends{-1, -1};
    ConnectionRoster::Place place;
};

TEST(Roster, ClosesForAFileOnlyTheIdlestConnectionWhoseNumberANewcomerCouldTake) {
    ConnectionRoster roster(10);
    // Numbered in the order made; the last made is admitted first, so that it is the idlest.
    std::array<Pair, 3> pairs;
    for (const size_t i : std::array<size_t, 3>{2, 0, 1})
        ASSERT_TRUE(roster.Admit(pairs[i].place, pairs[i].Socket()));
    ConnectionRoster::SetBusy(pairs[0].place, true);
    const int lowered = pairs[2].Socket(), raised = pairs[2].Socket() + 1;

    // Under a limit lowered below the idlest, the next idlest that is not being answered goes.
    EXPECT_TRUE(roster.MakeRoomForFile(lowered));
    EXPECT_TRUE(pairs[1].Shut());
    EXPECT_FALSE(pairs[0].Shut());
    EXPECT_FALSE(pairs[2].Shut());
    EXPECT_TRUE(roster.Leave(pairs[1].place)) << "its descriptor is owed";

    // None is left whose closing would free a number below the limit, so none is closed for nothing.
    EXPECT_FALSE(roster.MakeRoomForFile(lowered));
    EXPECT_FALSE(pairs[2].Shut());
    EXPECT_EQ(roster.Open(), 2U);

    // With the limit above them all, the idlest goes, and never the one being answered.
    EXPECT_TRUE(roster.MakeRoomForFile(raised));
    EXPECT_TRUE(pairs[2].Shut());
    EXPECT_FALSE(roster.MakeRoomForFile(raised));
    EXPECT_FALSE(pairs[0].Shut());
    EXPECT_FALSE(roster.Leave(pairs[0].place)) << "it leaves of its own accord";
}

}  // namespace
}  // namespace lumaloo::server
