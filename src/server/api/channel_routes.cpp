// What the settings decide for every player: switches, cool-downs, the announcement, a forced update.

#include <nlohmann/json.hpp>

#include "server/api/routes.hpp"

namespace lumaloo::server {
namespace {

/// "1.02.0" is {1, 2}, so that versions compare as their numbers do.
std::vector<int64_t> VersionNumbers(std::string_view version) {
    std::vector<int64_t> numbers;
    while (!version.empty()) {
        // Without a dot left, find gives npos and substr takes the whole rest, so the last part
        // needs no case of its own.
        const std::string_view part = version.substr(0, version.find('.'));
        // A part that is no number counts as 0: "1.x.3" becomes {1, 0, 3}.
        numbers.push_back(IntegerOf(part).value_or(0));
        // The dot goes with its part, and the min covers the last part, which has none: for "02"
        // it removes min(3, 2) = 2 characters.
        version.remove_prefix(std::min(part.size() + 1, version.size()));
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    // With the zeros at the end gone, "1.2" and "1.2.0" are equal; otherwise the shorter list
    // would compare as the lower version. "0" and an empty text both give an empty list, and no
    // version is below that.
    return numbers;
}

Json CoolDowns(const AdsConfig& ads) {
    const auto entry = [](int64_t seconds, const char* name) {
        return Json{{"ad_duration", seconds}, {"ad_type_name", name}};
    };
    return {{"reward", entry(ads.videoCoolDownSeconds, "激励视频广告")},
            {"fullscreen", entry(ads.interstitialCoolDownSeconds, "插全屏广告")},
            {"feed", entry(ads.feedCoolDownSeconds, "信息流广告")},
            {"banner", entry(ads.bannerCoolDownSeconds, "Banner广告")},
            {"splash_ad_duration", entry(0, "开屏广告")}};
}

Json Channel(Call& call) {
    const ChannelConfig& channel = call.config.channel;
    // The field has to be there, since Text refuses the request without it.
    if (VersionNumbers(call.fields.Text("current_version")) < VersionNumbers(channel.minimumVersion)) {
        // The handler goes on after this, so an outdated game still gets the whole record, with
        // the minimum version and the download address.
        call.code = Code::UpdateRequired;
        call.message = "发现新版本，请更新后再玩";
    }
    const std::string ownPackage = call.addresses.secure + std::string(Addresses::kPackage);
    // The braces turn each bool into 0 or 1, which is how the switches travel. `status_switch` is
    // the inverse of its setting: maintenance sends 0.
    return {{"app_name", "Lumaloo"},
            {"serial_number", call.fields.Text("channel_id")},
            {"minimum_version", channel.minimumVersion},
            {"more_detailed_address", channel.updateAddress.empty() ? ownPackage : channel.updateAddress},
            {"status_switch", int{!channel.maintenance}},
            {"is_login_switch", int{channel.login}},
            {"is_wechat_switch", int{channel.wechatLogin}},
            {"is_tixian_switch", int{channel.withdrawal}},
            {"is_invitation_switch", int{channel.invitation}},
            {"is_customer_switch", int{channel.customerService}},
            {"enforced_acquisition_switch", int{channel.insistOnPermissions}},
            {"service_qq", channel.serviceContact},
            {"dateadnumber", CoolDowns(call.config.ads)},
            {"appconfigsettings", Json::array()}};
}

Json AppConfig(Call& call) {
    return {{"oss", call.addresses.secure},
            {"service_qr", Addresses::kServicePicture},
            {"announcement", call.config.channel.announcement},
            {"InterstitialFullAd_Loop_Time", call.config.ads.interstitialLoopSeconds}};
}

/// It may come before any login, so there is nobody to store it for.
Json AcknowledgeAgreement(Call& call) {
    // The text itself is dropped. Reading it makes a request without the field a refusal.
    call.fields.Text("hook");
    return nullptr;
}

}  // namespace

Routes ChannelRoutes() {
    return {{"pno/channel", Channel, Access::Signed},
            {"pno/config", AppConfig, Access::Open},
            {"pno/agreementHook", AcknowledgeAgreement, Access::Signed}};
}

}  // namespace lumaloo::server
