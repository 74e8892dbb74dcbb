#pragma once

#include <memory>
#include <optional>
#include <string>

#include "api_support/fixed_device.hpp"
#include "server/back_office.hpp"
#include "server/server.hpp"
#include "support/world_test.hpp"

namespace lumaloo {

/// A world beside the real server, which it reaches over loopback TLS and shares its clock with.
class ServerTest : public WorldTest {
public:
    ServerTest();

    /// Starts the server anew, on another port, with these lines of TOML laid over its settings. Call it
    /// before the first post, because the game keeps the address that it first posts to, and again
    /// after `Restart()`.
    void StartServer(const std::string& settings = "");

    /// Registers a device and logs in with a WeChat account, both known by this name. The player becomes
    /// the world's current one.
    server::PlayerId LogIn(const std::string& name = "lamb", server::PlayerId inviter = 0);
    /// An authorisation code of the simulated WeChat account that has this nickname.
    static std::string WeChatCode(const std::string& name);

    TempFolder serverFolder;
    std::unique_ptr<server::Server> server;
    /// Looks into the server's books, and changes them.
    std::unique_ptr<server::BackOffice> office;
    std::optional<FixedDevice> device;
};

}  // namespace lumaloo
