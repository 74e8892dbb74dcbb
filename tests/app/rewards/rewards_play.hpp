#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "../ads/ads_play.hpp"
#include "engine/http/http_client.hpp"

namespace lumaloo {

using testing::ElementsAre;
using testing::IsEmpty;

/// A logged-in game whose ring charges quickly, and whose pool only the test fills.
class RewardsPlay : public AdsPlay {
public:
    static constexpr int kVideoCoins = 2000;

    void Arrive(std::string_view moreSettings = "") {
        LogIn(fmt::format("[server.ads]\nvideo_cool_down_seconds = 3\n[server.pool]\ndisplay_coins = 0\n{}",
                          moreSettings));
    }
    /// Taps the button once the page or panel has made its entrance.
    void Press(std::string_view path) { Play(fmt::format("until tappable {0}\nwait 0.4\ntap {0}", path)); }
    void ExpectCoinsOnMainScreen(int coins) {
        Play(fmt::format("until tappable Menu/Shop\nexpect text TopTweenPosition/hongbao {}", coins));
        EXPECT_TRUE(office->BooksAgree());
    }

    static void SetOffline(bool offline) {
        HttpClient::Instance().interceptor = nullptr;
        if (!offline) return;
        HttpClient::Instance().interceptor = [](HttpRequest, Task<HttpResponse>) -> Task<HttpResponse> {
            co_return HttpResponse{.status = 503};
        };
    }
};

}  // namespace lumaloo
