#pragma once

#include <string>
#include <string_view>

namespace lumaloo {

/// Bytes written out by hand: pairs of hexadecimal digits, with spaces between them at will.
std::string Hex(std::string_view digits);

/// The far end of a real TCP connection on loopback, worked byte by byte. Its calls block, but give up
/// after some seconds so that a failing test still ends.
class TcpPeer {
public:
    TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer();

    int Port() const { return port_; }

    /// Hangs up on the last client and takes the next. False when none comes.
    bool Accept();
    /// Shorter when the client closes first.
    std::string Read(size_t count) const;
    void Write(std::string_view bytes) const;
    void HangUp();
    /// Refuses clients from now on. May be called while another thread waits in `Accept`.
    void StopListening() const;

private:
    int listener_;
    int connection_ = -1;
    int port_ = 0;
};

}  // namespace lumaloo
