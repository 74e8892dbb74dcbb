#pragma once

#include <chrono>
#include <cstddef>

namespace lumaloo::server {

/// How long and how much a client may take at each stage of a connection, so that none can hold a
/// thread or fill the memory.
struct ConnectionLimits {
    /// For a request, from its first byte to its last; for a TLS handshake, from the client's first byte.
    std::chrono::milliseconds request = std::chrono::seconds(10);
    /// A request's head and body together.
    size_t requestBytes = 64 * 1024;
    /// For each write of the answer that the client does not take.
    std::chrono::milliseconds write = std::chrono::seconds(10);
    /// A connection that waits for its first request or the next one.
    std::chrono::milliseconds idle = std::chrono::seconds(60);
    /// After an answer that closes the connection, for the client to take it. What the client still
    /// sends meanwhile is read and dropped, since closing on bytes unread would reset the connection
    /// and could lose the answer on its way.
    std::chrono::milliseconds linger = std::chrono::seconds(2);
};

}  // namespace lumaloo::server
