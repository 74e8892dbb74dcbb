#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <sys/types.h>

#include "server/http/event_loop.hpp"
#include "server/http/file_body.hpp"
#include "server/http/file_reserve.hpp"
#include "server/http/framing.hpp"
#include "server/http/limits.hpp"
#include "server/http/message.hpp"
#include "server/http/roster.hpp"

struct ssl_ctx_st;
struct ssl_st;

namespace lumaloo::server {

class Connection;
class Exchange;

/// Holds the connections of a port, and lets go of each as it closes.
class ConnectionOwner {
public:
    virtual void Release(Connection& connection) = 0;

protected:
    ~ConnectionOwner() = default;
};

/// What every connection of a port shares. It outlives them all.
struct ConnectionServices {
    ConnectionRoster& roster;
    /// Through which every socket closes.
    FileReserve& files;
    EventLoop& loop;
    ConnectionOwner& owner;
    const Exchange& exchange;
    /// Null for plain HTTP.
    ssl_ctx_st* tls = nullptr;
    ConnectionLimits limits;
};

/// One client's connection, driven by readiness, so that a client who is idle, slow or stuck holds no
/// thread. Each stage has its deadline (ConnectionLimits), which the roster keeps. The loop hands it to
/// one thread at a time, and the thread that reads a request answers it. A turn on a thread is bounded:
/// after a few requests, or some tens of KB of answer, the connection goes to the back of the ready
/// ones, even with more of its requests in hand. It is a newcomer until its first request is taken up.
class Connection final : private Watcher {
public:
    /// Takes the socket, which it closes.
    Connection(int socket, const ConnectionServices& services);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Once, on the thread that accepted it. The connection may be gone when it returns.
    void Start();

private:
    enum class Stage : uint8_t { Greeting, Handshake, Idle, Reading, GoingOn, Serving, Writing, Lingering };
    /// Where an answer stands once its writing stops.
    enum class Progress { Done, Waiting, Closed };
    /// What a step on the socket needs before it can go on.
    enum class Need { Nothing, Readable, Writable, End };
    using Step = void (Connection::*)();
    using Clock = ConnectionRoster::Clock;

    void OnReady() override;

    // Each of these ends by waiting, or by closing: after that the connection is not to be touched.
    void Greet();
    void Handshake();
    void AwaitRequest();
    void Read();
    void Write();
    void Refuse(HttpStatus status);
    void Linger();
    void Close();
    // These return how far they got; unless they are done, the connection is not to be touched.
    Progress Serve(size_t length);
    Progress GoOn();
    void ResumeRequest();
    Progress Flush();
    void ExpectRequest();
    /// Puts the next piece of a file body in the output, if any is left: false when none is, or when it
    /// cannot be read as the file was.
    bool NextPiece();
    bool TurnIsOver() const;

    /// Moves bytes through TLS or straight through the socket: how many, or what it needs first.
    Need Receive(char* bytes, size_t size, size_t& received);
    Need Send(const char* bytes, size_t size, size_t& sent);
    /// What a call of TLS or of the socket that moved `result` bytes, or failed, needs next.
    Need AfterTls(int result, size_t& moved);
    static Need AfterPlain(const std::function<ssize_t()>& move, Need whenBlocked, size_t& moved);
    void WaitFor(Need need, Step then);
    void SetDeadline(std::chrono::milliseconds allowance);

    struct FreeTls {
        void operator()(ssl_st* tls) const;
    };
    /// A file body on its way, apart, since few connections send one.
    struct FileStream {
        FileBody body;
        uint64_t sent = 0;
    };

    // Thousands are held at once, so the fields are laid out to take little room.
    const int socket_;
    Stage stage_ = Stage::Greeting;
    /// The request in hand has been told to go on.
    bool wentOn_ = false;
    bool closeAfter_ = false;
    /// Its first request has been taken up to be answered, or refused: from then on the connection takes
    /// its turns among the regulars.
    bool regular_ = false;
    const ConnectionServices& services_;
    std::unique_ptr<ssl_st, FreeTls> tls_;
    ConnectionRoster::Place place_;
    Step next_ = &Connection::Greet;
    /// Bytes received and not yet answered: part of a request, or the start of the next ones.
    std::string input_;
    /// How far the request at the start of the input has been read.
    RequestFramer framer_;
    /// When the request in hand was begun, for its deadline.
    Clock::time_point requestBegun_;
    /// What is being written: a whole answer, its head, or a piece of its file.
    std::string output_;
    size_t sent_ = 0;
    std::unique_ptr<FileStream> file_;
    /// The requests answered and the bytes written in this turn.
    uint32_t turnRequests_ = 0;
    uint32_t turnBytes_ = 0;
    /// What the client sent after the closing answer, and was dropped.
    uint32_t dropped_ = 0;
};

}  // namespace lumaloo::server
