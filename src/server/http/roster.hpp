#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <limits>
#include <list>
#include <mutex>
#include <optional>

namespace lumaloo::server {

/// The connections that are open on every port of the server, up to a most, each with the time at which
/// it last moved a byte. A new connection at the most closes the one that has been idle longest, so
/// connections that are held open and silent can never lock a player out. Moving a byte takes no lock,
/// since a busy connection does it for every read and write; only a connection at the most looks for
/// the idlest. The roster also keeps each
/// connection's deadline, and a sweep now and then closes those that have passed it: one clock for
/// all of them costs less than a timer each, which would be set anew at every stage of every request.
class ConnectionRoster {
public:
    using Clock = std::chrono::steady_clock;

private:
    struct Entry;
    using Order = std::list<Entry>;

public:
    /// A connection's entry. Its deadline, the time it last moved and whether it is busy are the
    /// connection's to write, from its own thread.
    class Place {
    public:
        void SetDeadline(Clock::time_point deadline) { deadline_ = deadline.time_since_epoch().count(); }
        void ClearDeadline() { deadline_ = kNone; }
        bool Overdue(Clock::time_point now) const { return now.time_since_epoch().count() >= deadline_; }

    private:
        friend class ConnectionRoster;
        static constexpr Clock::rep kNone = Clock::duration::max().count();

        /// Under the roster's lock.
        std::optional<Order::iterator> at_;
        bool closedForFile_ = false;
        std::atomic<bool> busy_ = false;
        std::atomic<Clock::rep> moved_ = 0;
        std::atomic<Clock::rep> deadline_ = kNone;
    };

    explicit ConnectionRoster(size_t mostConnections) : most_(mostConnections) {}

    size_t Most() const { return most_; }
    size_t Open() const;

    /// Counts a new connection, dropping the one idle longest when the most are open already. False, and
    /// not counted, when every one of them is busy being answered. A connection is closed, for room or
    /// because its deadline has passed, by shutting its socket: that happens under the roster's lock,
    /// which a connection takes to leave before it closes the socket, and its own thread then finds the
    /// socket shut, and closes.
    bool Admit(Place& place, int socket);
    /// Closes the connection idle longest, as for a newcomer at the most, when a file is wanted: its
    /// descriptor is owed to whatever waits for one. Only a socket numbered below `below` is closed, since
    /// one at or beyond the limit on open files frees no number that a new descriptor could take. False
    /// when every such connection is busy being answered, or there is none.
    bool MakeRoomForFile(int below);
    /// The connection moved a byte.
    static void Touch(Place& place);
    /// While the server works on its answer, a connection is not dropped.
    static void SetBusy(Place& place, bool busy);
    /// Every connection that was admitted leaves once, however it ends; leaving again does nothing.
    /// Returns whether it was closed to make room for a file, so that its descriptor is owed.
    bool Leave(Place& place);
    /// Closes every connection whose deadline has passed, unless a sweep did so within the interval.
    void Sweep(Clock::duration interval);

private:
    struct Entry {
        Place* place;
        int socket;
    };

    static constexpr int kAnyNumber = std::numeric_limits<int>::max();

    /// Under the lock: the idlest of those whose sockets are numbered below `below`. Returns the place of
    /// the one closed.
    Place* CloseIdlest(int below);

    const size_t most_;
    mutable std::mutex mutex_;
    Order order_;
    Clock::time_point lastSweep_;
};

}  // namespace lumaloo::server
