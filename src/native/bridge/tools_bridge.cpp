#include "native/bridge/tools_bridge.hpp"

#include <algorithm>
#include <cctype>

#include "api/game_data.hpp"
#include "engine/core/browser.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/draw/scene_view.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/events/message_bus.hpp"
#include "native/bridge/platform.hpp"
#include "net/ciphers/private_key_mng.hpp"
#include "ui/widgets/picture_download.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kToolsClass = "com.fernwick.AndroidVantorTools";
constexpr double kOaidLimitSeconds = 3;
constexpr double kOwnOaidPollSeconds = 0.1;
constexpr int kOwnOaidPolls = 21;

JavaRuntime& Java() {
    return Provided<JavaRuntime>::Get();
}

void OpenAgreementPage(std::string_view fileName) {
    const std::string& site = Settings::Instance().Text("api.site_address");
    Browser::OpenURL(site + "/uploads/xieyi/" + PercentEncode(fileName));
}

Task<> FetchPicture(std::string url, std::shared_ptr<Texture> GameData::* target) {
    if (GameData::Instance().*target) co_return;
    Log::Debug("头像的地址：{}", url);
    if (auto texture = co_await DownloadPicture(std::move(url))) GameData::Instance().*target = texture;
}

}  // namespace

JavaValue AndroidVantorTools::Ask(std::string_view method, JavaValue elsewhere,
                                  const JavaArguments& arguments) {
    return OnAndroid() ? Java().CallStatic(kToolsClass, method, arguments) : std::move(elsewhere);
}

int AndroidVantorTools::AskInt(std::string_view method, int elsewhere) {
    return static_cast<int>(Ask(method, elsewhere).Integer());
}

void AndroidVantorTools::OnAttach() {
    Provided<DeviceFacts>::Lend(*this);

    const auto listen = [this](std::string method, JavaMessages::Receiver receiver) {
        JavaMessages::Instance().Listen(*this, std::move(method), std::move(receiver));
    };
    listen("InitAllAdForAnroid", [this](std::string) { onAdSdkReady.Emit(); });
    listen("SetOAIDByAndroid", [this](std::string id) {
        oaid = std::move(id);
        isGetOaid = true;
    });
    listen("SetOAIDByOwnCallBack", [this](std::string id) { oaidOwn = std::move(id); });
    listen("OnWXBindResult",
           [](std::string code) { EventMsgMgr::SendEvent(MessageKey::kBindWxCodeByFenShen, {code}); });
    listen("SavePingMuJieTu", [this](std::string) { SavePingMuJieTu(); });
    listen("SetPingActiveCallBack", [](std::string) { Log::Debug("主动上报60002回调"); });
    for (const char* ignored : {"SetPingCallBack", "EnterShiWan", "SetOceanByUid"})
        listen(ignored, [](std::string) {});
}

void AndroidVantorTools::OnBackground(bool inBackground) {
    Log::Debug("{}", inBackground ? "游戏切到后台" : "游戏切到前台");
    if (!inBackground) EventMsgMgr::SendEvent(MessageKey::kTiXianRefresh);
}

void AndroidVantorTools::SetDebugLogger() {
    if (!OnAndroid())
        Log::Debug("{}", InEditor() ? "PC模拟日志功能SetDebugLogger" : "其他平台模拟日志功能SetDebugLogger");
    const bool on = Ask("SetDebugLogger", InEditor()).Flag();
    Log::Instance().enabled = on;
    if (SceneObject* viewer = Object().Parent()->Find("GameReporter/Reporter")) viewer->SetActive(on);
}

int64_t AndroidVantorTools::GetTimeStamp() {
    return Clock::Instance().UnixSeconds();
}

int64_t AndroidVantorTools::GetTimeStampMill() {
    return Clock::Instance().UnixMilliseconds();
}

std::string AndroidVantorTools::GetNetWorkLink() {
    if (!OnAndroid()) return Settings::Instance().Text("api.address");
    return DecryptByAES(Ask("GetNetWorkLink").Text());
}

std::string AndroidVantorTools::GetChanl() {
    return Ask("GetUserChannel", "b01").Text();
}

std::string AndroidVantorTools::GetVersion() {
    std::string version = Ask("GetAppVersion", "1.02").Text();
    Log::Debug("{}", OnAndroid() ? "取的安卓版本" + version : "取的Win的版本");
    return version;
}

std::string AndroidVantorTools::GetMobileBrand() {
    return Ask("GetMobileBrand", "x20").Text();
}

std::string AndroidVantorTools::GetMobileModel() {
    return Ask("GetMobileModel", "x20").Text();
}

std::string AndroidVantorTools::GetSysVersion() {
    return Ask("GetSysVersion", "1.0.0").Text();
}

std::string AndroidVantorTools::GetVersionType() {
    std::string letter = Ask("GetVersionType", "b").Text();
    std::ranges::transform(letter, letter.begin(), [](unsigned char c) { return std::tolower(c); });
    return letter;
}

int AndroidVantorTools::GetVersionTypeByInt() {
    const std::string letter = GetVersionType();
    return letter == "a" ? 1 : letter == "c" ? 3 : 2;
}

int AndroidVantorTools::GetConfigByDefaultDialog() {
    return AskInt("GetConfigByDefaultDialog", 1);
}

Task<std::string> AndroidVantorTools::GetOAID() {
    if (!OnAndroid()) co_return "";
    Ask("GetOAID");
    const double limit = Clock::Instance().RealSeconds() + kOaidLimitSeconds;
    co_await Until([this, limit] { return isGetOaid || Clock::Instance().RealSeconds() >= limit; });
    co_return oaid;
}

Task<std::string> AndroidVantorTools::GetOAIDByOwn() {
    if (!OnAndroid()) co_return "";
    Ask("GetOAIDByOwn");
    std::string own = GetFieldInfo("oaidOwn");
    for (int polls = 1; oaid.empty(); ++polls) {
        co_await RealSeconds(kOwnOaidPollSeconds);
        if (polls == kOwnOaidPolls) break;
        own = GetFieldInfo("oaidOwn");
    }
    co_return own;
}

void AndroidVantorTools::SetFieldInfo(std::string_view name, std::string value) {
    if (OnAndroid()) Java().SetStatic(kToolsClass, name, std::move(value));
}

std::string AndroidVantorTools::GetFieldInfo(std::string_view name) {
    return OnAndroid() ? Java().GetStatic(kToolsClass, name).Text() : "";
}

std::string AndroidVantorTools::GetClipboard() {
    return Ask("GetClipboard").Text();
}

bool AndroidVantorTools::SetClipboard(std::string text) {
    return Ask("SetClipboard", true, {std::move(text)}).Flag();
}

void AndroidVantorTools::ShareLinkOnClick(std::string text) {
    Ask("ShareLinkOnClick", {}, {std::move(text)});
}

void AndroidVantorTools::InstallApk(std::string path) {
    if (!OnAndroid()) return Log::Info("调起安装成功");
    try {
        Ask("InstallAPK", {}, {std::move(path)});
    } catch (const std::exception& error) {
        Log::Error("调起安装失败: {}", error.what());
    }
}

void AndroidVantorTools::InitAdSdk() {
    if (!OnAndroid()) return Log::Debug("初始化广告的SDK");
    Log::Debug("初始化广告的SDK开始");
    Ask("InitAdSDK");
    Log::Debug("初始化广告的SDK结束");
}

void AndroidVantorTools::SavePingMuJieTu() {
    if (!OnAndroid()) return Log::Info("PC模拟截图");
    CaptureAndSaveToAlbum();
}

// The engine captures at once, so there is no file to wait for.
void AndroidVantorTools::CaptureAndSaveToAlbum() {
    const std::string path = fmt::format("{}/screenshot_{}.png", World::Current().Options().dataDir,
                                         DateTime::Now().Format("yyyyMMddHHmmss"));
    try {
        WriteFileAtomically(path, CaptureScreen().EncodePng());
    } catch (const FileError& error) {
        return Log::Error("截图失败：文件未生成 ({})", error.what());
    }
    Log::Debug("截图完成，路径：{}", path);
    if (!OnAndroid()) return Log::Info("PC模拟：截图已保存到 {}", path);
    Ask("SaveImageToAlbum", {}, {path});
}

void AndroidVantorTools::SetShareImg(std::string url) {
    StartTask(FetchPicture(std::move(url), &GameData::shareImg));
}

void AndroidVantorTools::SetKfImg(std::string url) {
    StartTask(FetchPicture(std::move(url), &GameData::kfImg));
}

void AndroidVantorTools::OpenYongHuXieYi() {
    OpenAgreementPage("用户协议.html");
}

void AndroidVantorTools::OpenYinSiXieYi() {
    OpenAgreementPage("隐私协议.html");
}

void AndroidVantorTools::ShowYHXY() {
    if (GetConfigByDefaultDialog() == 1) Ask("ShowYHXY");
}

void AndroidVantorTools::ShowYSXY() {
    if (GetConfigByDefaultDialog() == 1) Ask("ShowYSXY");
}

std::string AndroidVantorTools::DecryptByAES(std::string_view hex) {
    return PrivateKeyMng::CVDecryptByAES(hex);
}

std::string AndroidVantorTools::StringToUrlCode(std::string_view text) {
    return PercentEncode(text);
}

std::string AndroidVantorTools::UrlCodeToString(std::string_view text) try {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        if (at + 2 >= text.size()) return "";
        plain += FromHex(text.substr(at + 1, 2));
        at += 2;
    }
    return plain;
} catch (const CryptoError&) {
    return "";
}

}  // namespace lumaloo
