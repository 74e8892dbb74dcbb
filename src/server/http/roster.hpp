#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>

namespace lumaloo::server {

/// The connections that are open on every port of the server, up to a most, in the order in which they
/// last moved a byte. A new connection at the most closes the one that has been idle longest, so
/// connections that are held open and silent can never lock a player out.
class ConnectionRoster {
public:
    /// Closes a connection that was dropped to make room. It runs under the roster's lock, so it may only
    /// hand the closing to the connection's own thread.
    using Closer = std::function<void()>;

private:
    struct Entry;
    using Order = std::list<Entry>;

public:
    /// A connection's entry, which the roster alone reads and writes, under its lock.
    class Place {
        friend class ConnectionRoster;
        std::optional<Order::iterator> at_;
        bool busy_ = false;
    };

    explicit ConnectionRoster(size_t mostConnections) : most_(mostConnections) {}

    size_t Most() const { return most_; }
    size_t Open() const;

    /// Counts a new connection, dropping the one idle longest when the most are open already. False, and
    /// not counted, when every one of them is busy being answered.
    bool Admit(Place& place, Closer closer);
    /// The connection moved a byte.
    void Touch(Place& place);
    /// While the server works on its answer, a connection is not dropped.
    void SetBusy(Place& place, bool busy);
    /// Every connection that was admitted leaves once, however it ends; leaving again does nothing.
    void Leave(Place& place);

private:
    struct Entry {
        Place* place;
        Closer closer;
    };

    const size_t most_;
    mutable std::mutex mutex_;
    Order order_;
};

}  // namespace lumaloo::server
