#include "net/geolocation/ip_location.hpp"

#include "engine/core/log.hpp"
#include "engine/files/settings.hpp"
#include "engine/http/http_client.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

void LogLocation(const IpLocationResult& result) {
    if (result.status != "success") return Log::Error("定位失败：{}", result.message);
    Log::Info("IP：{}", result.query);
    Log::Info("国家：{}", result.country);
    Log::Info("省份：{}", result.regionName);
    Log::Info("城市：{}", result.city);
    Log::Info("运营商：{}", result.isp);
    Log::Info("经纬度：{0}, {1}", result.lat, result.lon);
}

Task<> LookUp() {
    const std::string url = "http://" + Settings::Instance().Text("geolocation.host") + "/json/?lang=zh-CN";
    try {
        const HttpResponse response = co_await HttpClient::Instance().Send({.url = url});
        if (!response.Succeeded()) throw HttpError(fmt::format("HTTP {}", response.status));
        Log::Info("IP定位结果：{}", response.body);
        LogLocation(ReadRecord<IpLocationResult>(response.body).Or({}));
    } catch (const HttpError& error) {
        Log::Error("获取IP定位失败：{}", error.what());
    } catch (const JsonError& error) {
        Log::Error("定位失败：{}", error.what());
    }
}

}  // namespace

void IpLocationFetcher::GetIpLocation() {
    StartRoutine(LookUp());
}

void IpLocationFetcher::Bind(Binder& bind) {
    bind.Handler("GetIpLocation", this, &IpLocationFetcher::GetIpLocation);
}

}  // namespace lumaloo
