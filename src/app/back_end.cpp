/*
 * Chooses the server the game talks to: the one at `api.address`, or an embedded one when that
 * setting is empty. Either way the certificate, if there is one, is registered for the server's
 * origin, and the site and time addresses get defaults. The embedded server starts in the
 * background and is adopted at the start of a later frame, with `LoginState::serverStarting` set
 * in the meantime.
 */
#include "app/back_end.hpp"

#include <cstdlib>
#include <future>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"
#include "native/bridge/login_state.hpp"
#include "server/server.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kSecureScheme = "https://";

/// "https://host:port" of an address.
std::string OriginOf(const std::string& address) {
    return address.substr(0, address.find('/', kSecureScheme.size()));
}

void DefaultSetting(std::string_view name, std::string value) {
    // An empty text counts as unset; a value that is already there wins.
    if (Settings::Instance().Text(name).empty()) Settings::Instance().Override(name, std::move(value));
}

void UseSite(const std::string& siteAddress) {
    DefaultSetting("api.site_address", siteAddress);
    // Reads the setting back instead of using `siteAddress`, so that a site configured beforehand
    // decides the time address too.
    DefaultSetting("network_time.address", Settings::Instance().Text("api.site_address") + "/time.asp");
}

void UseOutsideServer(const std::string& address) {
    if (!address.starts_with(kSecureScheme) || !address.ends_with('/'))
        throw std::runtime_error("the setting api.address must begin with https:// and end with /");
    if (const std::string& path = Settings::Instance().Text("api.certificate"); !path.empty()) {
        std::optional<std::string> pem = ReadFile(path);
        // A certificate that is named but missing stops the start, rather than letting connections
        // fail later without a clear cause.
        if (!pem) throw std::runtime_error(path + ": there is no such file (the setting api.certificate)");
        HttpClient::Instance().TrustCertificate(OriginOf(address), std::move(*pem));
    }
    UseSite(OriginOf(address));
}

/// The server inside the game. It starts on a thread of its own, since its first start makes keys.
class EmbeddedServer : public Service<EmbeddedServer> {
public:
    void Start() {
        server::ServerOptions options{
            .dataDir = World::Current().Options().dataDir + "/server",
            .settingsFiles = Settings::Instance().Files(),
            .wallClock = Clock::Instance().WallClock(),
            // The log belongs to the game's thread.
            .reportProblem = [](const std::string& problem) { fmt::print(stderr, "server: {}\n", problem); }};
        // `std::launch::async` is required: a deferred task would never report ready to the
        // polling below. The options are captured by copy, because the thread may outlive this
        // function.
        starting_ =
            std::async(std::launch::async, [options] { return std::make_unique<server::Server>(options); });
        LoginState::Instance().serverStarting = true;
        World::Current().onFrameStart.Connect(*this, [this] { AdoptWhenStarted(); });
    }

private:
    void AdoptWhenStarted() {
        // Simulated time stands still for the server, so that a play never depends on its speed.
        const bool simulated = World::Current().Options().simulatedUnixMilliseconds.has_value();
        // A wait of zero seconds just polls, so frames go on meanwhile. In simulated time the poll
        // is skipped and `get` blocks this frame until the server is up.
        if (!simulated && starting_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // Disconnected first, because `get` empties the future and must not run a second time.
        World::Current().onFrameStart.Disconnect(*this);
        try {
            // Rethrows here, on the game's thread, whatever made the start fail.
            server_ = starting_.get();
        } catch (const std::exception& error) {
            Log::Fault(error.what());
            return World::Current().Quit(EXIT_FAILURE);
        }
        Settings::Instance().Override("api.address", server_->BaseAddress());
        HttpClient::Instance().TrustCertificate(OriginOf(server_->BaseAddress()), server_->CertificatePem());
        UseSite(server_->SiteAddress());
        // Cleared last, so that whoever waits for it finds the address, the certificate and the
        // site in place.
        LoginState::Instance().serverStarting = false;
    }

    // A future from `std::async` waits for its thread when destroyed, so quitting during the start
    // lasts until the start is over.
    std::future<std::unique_ptr<server::Server>> starting_;
    std::unique_ptr<server::Server> server_;
};

}  // namespace

void ConnectBackEnd() {
    const std::string& address = Settings::Instance().Text("api.address");
    address.empty() ? EmbeddedServer::Instance().Start() : UseOutsideServer(address);
}

}  // namespace lumaloo
