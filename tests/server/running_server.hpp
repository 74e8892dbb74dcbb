#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>

#include "raw_client.hpp"
#include "server/back_office.hpp"
#include "server/server.hpp"
#include "support/temp_folder.hpp"

namespace lumaloo::server {

using Json = RawClient::Json;

constexpr const char* kVideo = "激励视频广告";
constexpr const char* kBanner = "Banner广告";
constexpr int64_t kDaySeconds = 86'400;

/// A simulated WeChat code. Each digit is another account.
std::string WeChatCode(char digit);

/// A client that knows the longer requests.
struct TestPlayer : RawClient {
    using RawClient::RawClient;

    /// The data of an answer that must be a success.
    Json Data(const std::string& route, const Json& record = Json::object());
    int CodeOf(const std::string& route, const Json& record = Json::object());

    void LogIn(char wechatDigit);
    std::string NewKey(const char* kind);
    /// Serves as the claim of a video and as the report of a display advertisement.
    static Json ClaimOf(const std::string& key, bool watched = true);
    Json WatchVideo();
    Json Withdrawal(const std::string& yuan) const;

    PlayerId id = 0;
};

/// A server on loopback with a clock that stands still, and round amounts.
class RunningServer : public ::testing::Test {
protected:
    RunningServer();

    /// Starts over the same data, with these settings laid over the others.
    void Restart(const std::string& settings = "");
    ServerOptions Options(const std::string& settings = "");
    /// A client with a signature but no token.
    TestPlayer Connect();
    TestPlayer Register(const std::string& device, PlayerId inviter = 0);
    /// Moves the clock, and gives the player a fresh signature.
    void Pass(int64_t seconds, TestPlayer& player);

    TempFolder folder_;
    const std::string certificate_ = folder_.Path() + "/certificate.pem";
    /// 2031-04-09 12:00:00 UTC
    std::atomic<int64_t> nowSeconds_ = 1'933'502'400;
    BackOffice office_;
    std::optional<Server> server_;
};

}  // namespace lumaloo::server
