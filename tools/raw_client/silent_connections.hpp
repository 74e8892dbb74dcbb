#pragma once

#include <cstddef>
#include <vector>

#include <poll.h>

namespace lumaloo {

/// Raises this process's own limit on open files to `wanted`, as far as the hard limit allows, unless it
/// is that high already. Returns whether it is.
bool RaiseOwnFileLimit(size_t wanted);

/// A socket that connects to a loopback port without waiting for the server to take it, or -1.
int ConnectWithoutWaiting(int port);

/// Connections to a loopback port that never send a byte, made all at once without waiting for the
/// server to take them: they are held until they go, and never made again, so that the ones that the
/// server closed can be counted.
class SilentConnections {
public:
    /// Raises this process's own limit on open files to fit them, if it must and can.
    SilentConnections(int port, size_t count);
    ~SilentConnections();

    SilentConnections(const SilentConnections&) = delete;
    SilentConnections& operator=(const SilentConnections&) = delete;

    /// Fewer than were asked for, when this process had no file left for the rest.
    size_t Size() const { return sockets_.size(); }
    /// The server sends them nothing, so one that is ready has been closed.
    size_t Closed();
    /// Once the server has taken every one that it will, with at least `fewest` of them closed, or after
    /// ten seconds: the number closed.
    size_t ClosedOnceSettled(size_t fewest);

private:
    std::vector<pollfd> sockets_;
};

}  // namespace lumaloo
