// lumaloo-server: the game's back end as a program of its own.

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/server.hpp"

namespace {

constexpr int kFailure = 1, kBadUsage = 2;

void Complain(const std::string& problem) {
    fmt::print(stderr, "lumaloo-server: {}\n", problem);
}

// Found relative to the program itself, so the working directory does not matter:
// /opt/game/bin/lumaloo-server reads /opt/game/share/assets/settings.toml.
std::string PackagedSettings() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/assets/settings.toml";
}

void ServeUntilTold(lumaloo::server::ServerOptions options, const std::string& settingsFile) {
    options.reportProblem = Complain;
    // The order counts, since later files are laid over earlier ones: packaged, then the data
    // folder's, then the one from the command line.
    options.settingsFiles = {PackagedSettings()};
    const std::string own = options.dataDir + "/settings.toml";
    if (std::filesystem::exists(own)) options.settingsFiles.push_back(own);
    if (!settingsFile.empty()) options.settingsFiles.push_back(settingsFile);

    // The server's threads inherit this mask, which leaves the signals to be awaited here.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // This has to come before the server is built, because threads take their mask when they are
    // created. A signal that arrives before sigwait stays pending and is not lost.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const lumaloo::server::Server server(std::move(options));
    // The addresses come from the server and not from the options, since port 0 is settled only
    // once it listens.
    fmt::print("Serving the API at {}\nServing the pages at {}\n", server.BaseAddress(),
               server.SiteAddress());
    // Output to a pipe is buffered, and sigwait blocks next, so a reader would otherwise not see
    // the addresses until the end.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    lumaloo::server::ServerOptions options;
    std::string settingsFile;
    CLI::App app("Lumaloo's server. Clients must trust the certificate.pem in its data folder.",
                 "lumaloo-server");
    app.add_option("--data-dir", options.dataDir, "Where the database and the keys are kept")
        ->type_name("DIR")
        ->required();
    app.add_option("--listen", options.listen, "For the API, over https; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--site-listen", options.siteListen, "For the pages that a browser opens, over http")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--settings", settingsFile, "Laid over the packaged settings and DIR/settings.toml")
        ->type_name("FILE");

    try {
        app.parse(argc, argv);
        ServeUntilTold(std::move(options), settingsFile);
        return 0;
    } catch (const CLI::Success& help) {
        // The handlers run from the narrowest type to the widest: Success is a ParseError, and
        // that is a std::exception.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        Complain(error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        Complain(error.what());
        return kFailure;
    }
}
