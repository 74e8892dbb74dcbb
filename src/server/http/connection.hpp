#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct ssl_st;

namespace lumaloo::server {

/// Buffered reading and writing on a non-blocking socket, which stays the caller's to close. Each
/// request has an allowance of time and of bytes, so no client can hold a thread or fill the memory.
class Connection {
public:
    /// With a TLS context, the first read makes the handshake.
    Connection(int socket, ssl_ctx_st* tls);
    ~Connection();

    void BeginRequest();
    /// Returns the number of bytes, or -1 once the peer has gone or the allowance is spent.
    int Read(char* bytes, size_t size);
    void Write(std::string_view bytes) { output_ += bytes; }
    /// Sends what was written, and says whether the connection is good for another request.
    bool Flush();

private:
    enum class Direction { In, Out };

    /// Moves at least one byte, waiting as long as the allowance lasts; otherwise returns -1.
    int Transfer(Direction direction, char* bytes, size_t size);
    bool WaitFor(Direction direction) const;

    int socket_;
    bool secure_;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> tls_;
    std::array<char, 4096> input_;
    std::string_view unread_;
    std::string output_;
    int64_t deadlineMilliseconds_ = 0;
    size_t requestBytes_ = 0;
    bool broken_ = false;
};

}  // namespace lumaloo::server
