#include "server/http/exchange.hpp"

#include <httplib.h>

namespace lumaloo::server {
namespace {

constexpr size_t kLongestPathBytes = 256;

/// Reads one request from memory and gathers the answer there.
class MemoryStream : public httplib::Stream {
public:
    explicit MemoryStream(std::string_view request) : unread_(request) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override {
        const size_t count = unread_.copy(bytes, size);
        unread_.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        written_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string& Written() { return written_; }

private:
    std::string_view unread_;
    std::string written_;
};

/// Keeps the library from unpacking, packing or cutting up bodies: nothing here needs that, and a small
/// request could cost much memory through it. The connection has said to go on to a request that
/// expected it, as soon as its head came, so the library is not to say it again.
void Simplify(httplib::Request& request) {
    for (const char* name : {"Content-Encoding", "Accept-Encoding", "Content-Type", "Expect"})
        request.headers.erase(name);
    request.ranges.clear();
    if (request.path.size() > kLongestPathBytes) request.path.clear();
}

/// What the library's handlers learn of the request in hand, for Respond. The library calls them on
/// Respond's thread, within its call, and has nowhere else to carry it.
struct Turn {
    /// The request reached the handler: anything else is the library's own refusal.
    bool answered = false;
    std::optional<FileBody> file;
};
thread_local Turn* tTurn = nullptr;

std::string_view ReasonOf(HttpStatus status) {
    switch (status) {
        case HttpStatus::BadRequest: return "Bad Request";
        case HttpStatus::ContentTooLarge: return "Content Too Large";
        case HttpStatus::HeadTooLarge: return "Request Header Fields Too Large";
        case HttpStatus::ServiceUnavailable: return "Service Unavailable";
        default: return "Refused";
    }
}

}  // namespace

/// Only the library's parsing and writing are used; its sockets and threads are not. Its constructor
/// makes the process ignore SIGPIPE.
class Exchange::Library : private httplib::Server {
public:
    Library(const HttpHandler& handler, size_t mostBytes, std::chrono::seconds idle)
        : keepAlive_("timeout=" + std::to_string(idle.count())) {
        const auto respond = [handler](const httplib::Request& request, httplib::Response& response) {
            HttpReply reply = handler({request.method == "POST", request.path, request.params,
                                       request.get_header_value("token"), request.body});
            response.status = static_cast<int>(reply.status);
            if (reply.file) {
                // The head alone; the connection sends the file after it.
                response.set_header("Content-Type", reply.contentType);
                response.set_header("Content-Length", std::to_string(reply.file->Size()));
                if (request.method != "HEAD") tTurn->file = std::move(reply.file);
            } else {
                response.set_content(reply.body, reply.contentType);
            }
            tTurn->answered = true;
        };
        Get(".*", respond);
        Post(".*", respond);
        set_payload_max_length(mostBytes);
        set_default_headers({{"Cache-Control", "no-store"}});
        // The library would tell of a most number of requests, which this server does not have, and
        // offer byte ranges to a HEAD request, which this server does not give.
        set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            response.headers.erase("Accept-Ranges");
            const bool kept = response.has_header("Keep-Alive") && tTurn->answered;
            response.headers.erase("Keep-Alive");
            if (kept) {
                response.set_header("Keep-Alive", keepAlive_);
            } else if (!response.has_header("Connection")) {
                response.set_header("Connection", "close");
            }
        });
    }

    Answer Respond(std::string_view request) {
        MemoryStream stream(request);
        Turn turn;
        const std::unique_ptr<Turn, void (*)(Turn*)> inHand(tTurn = &turn, [](Turn*) { tTurn = nullptr; });
        bool closed = false;
        const bool served = process_request(stream, false, closed, Simplify);
        return {std::move(stream.Written()), std::move(turn.file), closed || !served || !turn.answered};
    }

private:
    const std::string keepAlive_;
};

Exchange::Exchange(HttpHandler handler, size_t mostBytes, std::chrono::seconds idle)
    : library_(std::make_unique<Library>(handler, mostBytes, idle)) {
    // The library builds a table of the methods that it knows the first time that it reads a request line,
    // behind a guard that the thread sanitizer cannot see in a library built without it: two threads of a
    // port that read their first requests at once looked to it like a race. A request line read here, before
    // any of those threads starts, builds the table on this thread. Its method is none, so no handler runs.
    library_->Respond("UNKNOWN / HTTP/1.1\r\nHost: x\r\n\r\n");
}

Exchange::~Exchange() = default;

Exchange::Answer Exchange::Respond(std::string_view request) const {
    return library_->Respond(request);
}

std::string Exchange::Refusal(HttpStatus status) {
    return "HTTP/1.1 " + std::to_string(static_cast<int>(status)) + " " + std::string(ReasonOf(status)) +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

std::string_view Exchange::GoOn() {
    return "HTTP/1.1 100 Continue\r\n\r\n";
}

}  // namespace lumaloo::server
