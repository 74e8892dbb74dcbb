// The phone's tools class: facts, and errands that need no answer from the player.
#include <cstdio>

#include "device/classes/classes.hpp"
#include "device/desktop/desktop.hpp"
#include "device/receivers.hpp"
#include "device/screen/phone_screen.hpp"
#include "engine/core/browser.hpp"
#include "engine/core/log.hpp"
#include "engine/core/system_info.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/draw/texture.hpp"
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"

namespace lumaloo {
namespace {

// Callers that return it from a handler without a return type hand out a copy, not this reference.
const std::string& Setting(std::string_view name) {
    return Settings::Instance().Text(name);
}

// The key and the initial vector both come from the settings, and the reader of the text needs the
// same pair.
std::string Enciphered(std::string_view text) {
    return ToUpperHex(AesEncrypt(Setting("cipher.address_key"), Setting("cipher.address_iv"), text));
}

void Toast(std::string_view key, const std::vector<std::string>& values = {}) {
    PhoneScreen::Instance().ShowToast(PhoneText(key, values));
}

// An address that `Desktop::Browse` refuses and a browser that does not open get the same toast,
// which names the address.
void Browse(const std::string& url) {
    Toast(Desktop::Current().Browse(url) ? "phone.browser.opened" : "phone.browser.failed", {url});
}

void Share(const JavaArguments& arguments) {
    // The link goes no further than the clipboard; the player learns the result from the toast,
    // and the game gets no message.
    Toast(Desktop::Current().SetClipboard(arguments.at(0).Text()) ? "phone.share.copied"
                                                                  : "phone.share.failed");
}

/// Moves the picture, so that screenshots do not pile up in the data folder.
void SaveToAlbum(const JavaArguments& arguments) {
    const std::string source = arguments.at(0).Text();
    // Keeps only the file's name: "shots/a.png" becomes "lumaloo_a.png". Without a slash `rfind`
    // gives `npos`, adding 1 wraps it to 0, and the whole name is used.
    const std::string target =
        Desktop::Current().PicturesFolder() + "/lumaloo_" + source.substr(source.rfind('/') + 1);
    try {
        const std::optional<std::string> picture = ReadFile(source);
        if (!picture) return Toast("phone.album.failed");
        // Written before the source is removed, so a write that throws leaves the only copy where
        // it was.
        WriteFileAtomically(target, *picture);
        std::remove(source.c_str());
        Toast("phone.album.saved", {target});
    } catch (const FileError& error) {
        // The reason goes to the log and the player sees a general message. The error does not
        // reach the game's call.
        Log::Warning("{}", error.what());
        Toast("phone.album.failed");
    }
}

/// The package is somebody else's code: it is never opened, let alone run.
void Install(const JavaArguments& arguments) {
    const std::string path = arguments.at(0).Text();
    // Checked first, so for a missing package the caller gets an error and the player sees no
    // sheet.
    if (!FileExists(path)) throw MissingError("there is no package at " + path);
    // The sheet has no handlers, so whatever the player does with it, nothing is sent to the game.
    PhoneScreen::Instance().ShowSheet({.icon = "bag",
                                       .title = PhoneText("phone.install.title"),
                                       .words = PhoneText("phone.install.words"),
                                       .highlight = path.substr(path.rfind('/') + 1),
                                       .confirm = PhoneText("phone.understood")});
}

// The settings are read at each call, through handlers, while the constants are fixed when the
// class is defined.
void DefineFacts(JavaClass& tools) {
    tools.Method("GetUserChannel", [] { return Setting("phone.channel"); });
    tools.Method("GetAppVersion", [] { return Setting("phone.app_version"); });
    tools.Method("GetVersionType", [] { return Setting("phone.edition"); });
    tools.Method("GetNetWorkLink", [] { return Enciphered(Setting("api.address")); });
    tools.Constant("GetMobileBrand", "Lumaloo");
    tools.Constant("GetMobileModel", "Stand-in");
    tools.Constant("GetSysVersion", "1.0");
    tools.Constant("SetDebugLogger", true);
    tools.Constant("GetConfigByDefaultDialog", 1);
}

void DefineIdentifiers(JavaClass& tools) {
    // Both stay empty until the matching method below has been called.
    tools.Field("oaid", "");
    tools.Field("oaidOwn", "");
    const auto define = [&tools](const char* method, const char* field, const char* message) {
        tools.Method(method, [&tools, field, message] {
            // The field is set before the message goes out, so a game that reads it on the message
            // finds the new value.
            const std::string& id = SystemInfo::Instance().deviceUniqueIdentifier;
            tools.Field(field, id);
            JavaMessages::Instance().Send(Receiver::kTools, message, id);
        });
    };
    // The two methods give the same identifier, and differ only in the field they fill and the
    // message they send.
    define("GetOAID", "oaid", "SetOAIDByAndroid");
    define("GetOAIDByOwn", "oaidOwn", "SetOAIDByOwnCallBack");
}

/// The answers of a phone that has none of the kits and apps that these are about.
void DefineDormantMethods(JavaClass& tools) {
    // Fixed answers, grouped by the type and value that the game gets: 0, 1, false, empty text,
    // and none at all.
    for (const char* method :
         {"GetUseXSYD", "GetJumpConfirmPanel", "GetRestrictiveRules", "GetchapingConfig"})
        tools.Constant(method, 0);
    for (const char* method : {"GetConfigByDefaultTick", "GetConfigByDefaultTick_2",
                               "GetConfigByDefaultTick_force", "GetJumpState", "GetShiWanSignConfig"})
        tools.Constant(method, 1);
    for (const char* method : {"EnterQQGroup", "AddQQService", "GetIsPut"}) tools.Constant(method, false);
    for (const char* method : {"GetVXCode", "GetQQKF", "GetQQGroup", "GetTencentYSDK"})
        tools.Constant(method, "");
    for (const char* method : {"OceanEventDispatch", "SetKSInit"}) tools.Constant(method);
    // Gives the game's own icon as the bytes of a PNG, whichever package was asked for.
    tools.Method("getDrawableByPackageName",
                 [] { return Texture::Load("Texture/app_icon")->Pixels().EncodePng(); });
}

}  // namespace

void DefineAgreementDialogs(JavaClass& javaClass) {
    const auto define = [&javaClass](const char* method, const char* titleKey, const char* page) {
        // Captures plain pointers, which is enough because both come from string literals and live
        // as long as the program.
        javaClass.Method(method, [titleKey, page] {
            // Only the page's name is encoded, because its Chinese characters cannot stand in an
            // address as they are; the slashes before it must remain slashes.
            const std::string url = Setting("api.site_address") + "/uploads/xieyi/" + PercentEncode(page);
            PhoneScreen::Instance().ShowSheet({.icon = "scroll",
                                               .title = PhoneText(titleKey),
                                               .words = PhoneText("phone.agreement.words"),
                                               .confirm = PhoneText("phone.agreement.read"),
                                               .onConfirm = [url](size_t) { Browse(url); },
                                               .onCancel = [] {}});
        });
    };
    define("ShowYHXY", "phone.agreement.terms", "用户协议.html");
    define("ShowYSXY", "phone.agreement.privacy", "隐私协议.html");
}

void DefineToolsClass(Phone& phone) {
    JavaClass& tools = phone.Define("com.fernwick.AndroidVantorTools");
    DefineFacts(tools);
    DefineIdentifiers(tools);
    DefineAgreementDialogs(tools);
    DefineDormantMethods(tools);
    tools.Method("GetClipboard", [] { return Desktop::Current().Clipboard(); });
    // Returns the success to the game and shows no toast, unlike `Share`.
    tools.Method("SetClipboard", [](const JavaArguments& arguments) {
        return Desktop::Current().SetClipboard(arguments.at(0).Text());
    });
    tools.Method("ShareLinkOnClick", Share);
    tools.Method("SaveImageToAlbum", SaveToAlbum);
    tools.Method("InstallAPK", Install);
    // There is no kit to start, so the message is sent during the call itself.
    tools.Method("InitAdSDK", [] { JavaMessages::Instance().Send(Receiver::kTools, "InitAllAdForAnroid"); });
    // Pages that the game opens by itself thus pass the same address check and show the same
    // toasts as the agreements.
    Browser::Instance().onOpen.Set(phone, Browse);
}

}  // namespace lumaloo
