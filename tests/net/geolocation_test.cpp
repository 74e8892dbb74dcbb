#include "engine/files/settings.hpp"
#include "net/geolocation/ip_location.hpp"
#include "support/loopback_peer.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using Geolocation = WorldTest;

TEST_F(Geolocation, LogsThePlaceOrWhyThereIsNone) {
    const struct {
        int status;
        const char* answer;
        const char* logged;
        bool found = false;
    } cases[] = {
        {200, R"({"status":"success","regionName":"浙江","lat":30.25,"lon":120.5})", "经纬度：30.25, 120.5",
         true},
        {200, R"({"status":"fail","message":"private range"})", "定位失败：private range"},
        {200, "<html>", "定位失败："},
        {503, "", "获取IP定位失败：HTTP 503"},
    };
    for (const auto& c : cases) {
        Restart();
        const LoopbackPeer service(LoopbackPeer::Answer(c.status, c.answer));
        Settings::Instance().Override("geolocation.host", std::string(Split(service.Url(), '/')[2]));
        Root().CreateChild("Lookup").Add<IpLocationFetcher>().GetIpLocation();
        Step(3);
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        EXPECT_EQ(Logged("省份："), c.found) << c.logged;
        EXPECT_TRUE(service.Requests().at(0).starts_with("GET /json/?lang=zh-CN "));
    }
}

}  // namespace
}  // namespace lumaloo
