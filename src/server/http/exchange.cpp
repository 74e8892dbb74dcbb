#include "server/http/exchange.hpp"

#include <httplib.h>

namespace lumaloo::server {
namespace {

constexpr size_t kLongestBodyBytes = 32 * 1024;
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
/// request could cost much memory through it.
void Simplify(httplib::Request& request) {
    for (const char* name : {"Content-Encoding", "Accept-Encoding", "Content-Type"})
        request.headers.erase(name);
    request.ranges.clear();
    if (request.path.size() > kLongestPathBytes) request.path.clear();
}

}  // namespace

/// Only the library's parsing and writing are used; its sockets and threads are not. Its constructor
/// makes the process ignore SIGPIPE.
class Exchange::Library : private httplib::Server {
public:
    explicit Library(const HttpHandler& handler) {
        const auto respond = [handler](const httplib::Request& request, httplib::Response& response) {
            const HttpReply reply = handler({request.method == "POST", request.path, request.params,
                                             request.get_header_value("token"), request.body});
            response.status = static_cast<int>(reply.status);
            response.set_content(reply.body, reply.contentType);
        };
        Get(".*", respond);
        Post(".*", respond);
        set_payload_max_length(kLongestBodyBytes);
        set_default_headers({{"Cache-Control", "no-store"}});
    }

    Answer Respond(std::string_view request) {
        MemoryStream stream(request);
        bool closed = false;
        const bool served = process_request(stream, false, closed, Simplify);
        return {std::move(stream.Written()), closed || !served};
    }
};

Exchange::Exchange(HttpHandler handler) : library_(std::make_unique<Library>(handler)) {}

Exchange::~Exchange() = default;

Exchange::Answer Exchange::Respond(std::string_view request) const {
    return library_->Respond(request);
}

}  // namespace lumaloo::server
