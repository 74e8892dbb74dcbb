/*
 * Builds the back end from its settings and answers requests on two ports, one with TLS and one
 * without. Both listeners share one roster and one file reserve, and hand each request to
 * Parts::Serve, which picks the API or the site. Requests are taken only once every part is built,
 * and the listeners are stopped before the parts are destroyed.
 */
#include "server/server.hpp"

#include <fmt/core.h>

#include "server/api/api.hpp"
#include "server/books/calendar.hpp"
#include "server/config/config.hpp"
#include "server/http/certificate.hpp"
#include "server/http/file_reserve.hpp"
#include "server/http/listener.hpp"
#include "server/http/open_files.hpp"
#include "server/http/roster.hpp"
#include "server/site/site.hpp"
#include "server/store/data_folder.hpp"
#include "server/store/schema.hpp"
#include "server/wechat/simulated_wechat.hpp"

namespace lumaloo::server {
namespace {

/// The name under which clients reach a listener.
std::string PublicHost(const Config& config, const Listener& listener) {
    if (!config.publicHost.empty()) return config.publicHost;
    return listener.Host() == "0.0.0.0" || listener.Host() == "::" ? "localhost" : listener.Host();
}

std::string Origin(const std::string& scheme, const Config& config, const Listener& listener) {
    std::string host = PublicHost(config, listener);
    // A colon means an IPv6 address, which needs brackets to set it apart from the port: ::1 at
    // port 8080 becomes [::1]:8080.
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return scheme + "://" + host + ":" + std::to_string(listener.Port());
}

/// As many connections as the settings ask for, or as the system lets the process open.
size_t MostConnections(const Config& config, const ServerOptions& options) {
    const auto wanted = static_cast<size_t>(config.mostConnections);
    const size_t room = MakeRoomForConnections(wanted);
    // Too little room does not stop the server: with 200 wanted and room for 120, it reports this
    // and runs with 120.
    if (room < wanted && options.reportProblem) {
        options.reportProblem(
            fmt::format("the limit on open files leaves room for {} connections, not the {} of "
                        "server.most_connections",
                        room, wanted));
    }
    return std::min(room, wanted);
}

}  // namespace

// Members are built in the order of their declaration. The listeners come before the certificate
// and the addresses, which ask them for host and port. The site keeps references to config,
// addresses and folder, so these must stay above it.
struct Server::Parts {
    explicit Parts(ServerOptions given)
        : options(std::move(given)),
          config(ReadConfig(options.settingsFiles)),
          folder(options.dataDir),
          roster(MostConnections(config, options)),
          // One for each port.
          files(2),
          secure(options.listen, roster, files),
          plain(options.siteListen, roster, files),
          certificate(folder, PublicHost(config, secure)),
          addresses{Origin("https", config, secure), Origin("http", config, plain)},
          baseAddress(addresses.secure + std::string(Api::kRoot)),
          database(OpenDatabase(folder)),
          keys(folder),
          api({config, addresses, keys, *database, wechat, wechat}),
          site(config, addresses, folder) {}

    // An exception, even one from the clock, ends here as a bare InternalError reply; its text
    // goes to reportProblem, not to the client. Without withApi, a path below the API's root goes
    // to the site like any other.
    HttpReply Serve(const HttpCall& call, bool withApi) {
        try {
            const int64_t now = UnixSecondsBy(options.wallClock);
            return withApi && call.path.starts_with(Api::kRoot) ? api.Serve(call, now)
                                                                : site.Serve(call, now);
        } catch (const std::exception& error) {
            if (options.reportProblem) options.reportProblem(error.what());
            return {.status = HttpStatus::InternalError};
        }
    }

    const ServerOptions options;
    const Config config;
    const DataFolder folder;
    ConnectionRoster roster;
    FileReserve files;
    Listener secure;
    Listener plain;
    const Certificate certificate;
    const Addresses addresses;
    const std::string baseAddress;
    const std::unique_ptr<Database> database;
    const Keys keys;
    SimulatedWeChat wechat;
    Api api;
    const Site site;
};

// The handlers hold a plain pointer to Parts, whose address stays the same as long as the Server
// lives.
Server::Server(ServerOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {
    Parts* parts = parts_.get();
    parts->secure.Start(parts->certificate.TlsContext(),
                        [parts](const HttpCall& call) { return parts->Serve(call, true); });
    // Tokens never travel in the clear, so the plain port has no API.
    parts->plain.Start(nullptr, [parts](const HttpCall& call) { return parts->Serve(call, false); });
}

Server::~Server() {
    Stop();
}

// The destructor calls this again after an explicit stop, so stopping a listener twice has to be
// harmless. The parts stay, and the addresses can still be read.
void Server::Stop() {
    parts_->secure.Stop();
    parts_->plain.Stop();
}

const std::string& Server::BaseAddress() const {
    return parts_->baseAddress;
}
const std::string& Server::SiteAddress() const {
    return parts_->addresses.plain;
}
const std::string& Server::CertificatePem() const {
    return parts_->certificate.Pem();
}

}  // namespace lumaloo::server
