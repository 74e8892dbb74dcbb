// The phone's current activity: whatever asks the player something.
#include "device/classes/classes.hpp"
#include "device/receivers.hpp"
#include "device/screen/phone_screen.hpp"
#include "device/wechat_account.hpp"
#include "engine/core/text.hpp"
#include "engine/files/preferences.hpp"
#include "engine/java/player_activity.hpp"
#include "engine/json/json.hpp"

namespace lumaloo {
namespace {

// Holds 1 once the player has allowed; any other value counts as not granted.
constexpr std::string_view kGrantedKey = "PhonePermissionsGranted";

void Send(const char* receiver, std::string method, std::string text) {
    JavaMessages::Instance().Send(receiver, std::move(method), std::move(text));
}

// The login's answer as the game reads it: "2" goes on, "4" stops.
void TellLogin(bool goOn) {
    Send(Receiver::kLogin, "AndroidCallVantorCallBack", goOn ? "2" : "4");
}

bool PermissionsGranted() {
    return Preferences::Instance().GetInt(kGrantedKey) == 1;
}

/// The player is asked only when the login depends on it. Any answer would start a login, so the check
/// that follows the agreement's tick gets none.
void CheckPermissions(const JavaArguments& arguments) {
    // With arguments 1 and true and no grant stored, the sheet appears. With 0 and true, the login
    // goes on at once. With false as the last, nothing is sent, whatever the first says.
    const bool enforced = arguments.at(1).Integer() != 0;
    if (!arguments.at(2).Flag()) return;
    if (!enforced || PermissionsGranted()) return TellLogin(true);
    PhoneScreen::Instance().ShowSheet({.icon = "lock",
                                       .title = PhoneText("phone.permission.title"),
                                       .words = PhoneText("phone.permission.words"),
                                       .highlight = PhoneText("phone.permission.what"),
                                       .confirm = PhoneText("phone.allow"),
                                       .onConfirm =
                                           [](size_t) {
                                               // Stored before the answer, so the next check passes
                                               // without a sheet. A refusal stores nothing, and the
                                               // player is asked again next time.
                                               Preferences::Instance().SetInt(kGrantedKey, 1);
                                               TellLogin(true);
                                           },
                                       .onCancel = [] { TellLogin(false); }});
}

void AuthoriseLogin() {
    // The handler below keeps its own copy of the account, since the player answers after this
    // function has returned.
    const WeChatAccount account(WeChatAccount::Slot::Main);
    // There is a single choice, so its index is ignored.
    const auto authorise = [account](size_t) {
        Send(Receiver::kLogin, "AndroidCallVantorCallBackByWXLogin", account.AuthorisationCode());
    };
    PhoneScreen::Instance().ShowSheet({.icon = "friends",
                                       .title = PhoneText("phone.login.title"),
                                       .words = PhoneText("phone.login.words"),
                                       .choices = {account.Nickname()},
                                       .confirm = PhoneText("phone.allow"),
                                       .onConfirm = authorise,
                                       .onCancel = [] { TellLogin(false); }});
}

void AuthoriseBinding() {
    // The order must match that of `.choices` below, because the chosen index picks the account: 0
    // is the second one, 1 the main one.
    const std::vector accounts{WeChatAccount(WeChatAccount::Slot::Second),
                               WeChatAccount(WeChatAccount::Slot::Main)};
    // Takes the list by copy, as the sheet outlasts this call. The code is asked for only when the
    // player confirms.
    const auto authorise = [accounts](size_t choice) {
        Send(Receiver::kTools, "OnWXBindResult", accounts.at(choice).AuthorisationCode());
    };
    // Cancelling sends nothing here, unlike in the login, where a refusal is reported.
    PhoneScreen::Instance().ShowSheet({.icon = "wallet",
                                       .title = PhoneText("phone.bind.title"),
                                       .words = PhoneText("phone.bind.words"),
                                       .choices = {PhoneText("phone.bind.second", {accounts[0].Nickname()}),
                                                   PhoneText("phone.bind.main", {accounts[1].Nickname()})},
                                       .confirm = PhoneText("phone.bind.confirm"),
                                       .onConfirm = authorise,
                                       .onCancel = [] {}});
}

/// The package is "sim.ORDER.YUAN", and the amount has a point of its own.
std::string AmountOf(std::string_view package) {
    constexpr std::string_view kPrefix = "sim.";
    // The search starts behind the prefix, to skip the prefix's own point. In "sim.77.0.30" it
    // finds the point after 77, and everything behind that is the amount, "0.30".
    const size_t point = package.find('.', kPrefix.size());
    if (!package.starts_with(kPrefix) || point == package.npos) return "";
    const std::string_view amount = package.substr(point + 1);
    // The number is parsed only as a check. The text itself is returned, so "0.30" keeps its last
    // zero on the sheet.
    return ParseDouble(amount) ? std::string(amount) : "";
}

// Asks the player to confirm a payout, and answers under one message name for both yes and no; a
// package that cannot be read gets a failure message instead, with no sheet.
void ConfirmPayout(const JavaArguments& arguments) {
    const std::string package = arguments.at(2).Text();
    const std::string amount = AmountOf(package);
    // Empty stands for a wrong prefix, a missing point or an amount that is no number.
    if (amount.empty()) {
        return Send(Receiver::kOrders, "AndroidCallVantorCallBackDanJuResultFail",
                    PhoneText("phone.payout.unknown"));
    }
    // The package tells the game which of its bills the answer is about.
    const auto answer = [package](std::string result) {
        // The package goes back exactly as it came, together with "success" or "cancel".
        Send(Receiver::kOrders, "AndroidCallVantorCallBackDanJuResult",
             Json().Set("result", std::move(result)).Set("package_info", package).Dump());
    };
    // Both handlers hold a copy of `answer`, and with it the package text, so they stay valid
    // after this function has returned.
    PhoneScreen::Instance().ShowSheet({.icon = "cash",
                                       .title = PhoneText("phone.payout.title"),
                                       .words = PhoneText("phone.payout.words"),
                                       .highlight = PhoneText("phone.payout.amount", {amount}),
                                       .confirm = PhoneText("phone.payout.confirm"),
                                       .onConfirm = [answer](size_t) { answer("success"); },
                                       .onCancel = [answer] { answer("cancel"); }});
}

}  // namespace

void DefineActivityClass(Phone& phone) {
    JavaClass& activity = phone.Define("com.lumaloo.MainActivity");
    // The game reaches the activity through this static-like field, so the activity's class has to
    // be defined first.
    phone.Define(kPlayerActivityClass).Field("currentActivity", activity.Object());

    // This one replies by a message, perhaps after a sheet; the next returns the stored grant
    // directly and never asks.
    activity.Method("CheckPermissions", CheckPermissions);
    activity.Method("CheckPermissionsByGame", PermissionsGranted);
    activity.Method("WXLogin", AuthoriseLogin);
    activity.Method("WXBind", AuthoriseBinding);
    activity.Method("GetCash", ConfirmPayout);
    DefineAgreementDialogs(activity);
    // These start kits that a real phone has, and this one does not need.
    for (const char* method :
         {"SetParamClear", "initYSDK", "SetInitAd", "SetInitYsdk", "SetInitWXLogin", "SetOAIDOwn", "SetOAID"})
        activity.Constant(method);
}

}  // namespace lumaloo
