// The plug-in manager: a simulated store, in which everything is free.
#include "device/classes/classes.hpp"
#include "device/receivers.hpp"
#include "device/screen/phone_screen.hpp"
#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

// The store's methods return nothing themselves; their results go to the game through this
// message.
void Answer(std::string method, std::string text = "") {
    JavaMessages::Instance().Send(Receiver::kStore, std::move(method), std::move(text));
}

// The value of the first entry with the key: "pingtai_id=gold60" gives "gold60". No such entry
// gives empty text.
std::string ProductOf(const std::vector<std::string>& order) {
    constexpr std::string_view kKey = "pingtai_id=";
    for (const std::string& entry : order) {
        if (entry.starts_with(kKey)) return entry.substr(kKey.size());
    }
    return "";
}

void Pay(const JavaArguments& arguments) {
    const std::vector<std::string> order = arguments.at(0).Texts();
    const std::string product = ProductOf(order);
    // Also catches an entry whose value is empty. The order fails at once, without a sheet.
    if (product.empty()) return Answer("onPayFailed", PhoneText("phone.store.unknown"));
    // The handlers copy what they need, as they run after `Pay` has returned. Confirming sends
    // back the whole order, so {"a=1", "pingtai_id=7"} becomes "a=1&pingtai_id=7"; cancelling
    // sends only "7".
    PhoneScreen::Instance().ShowSheet(
        {.icon = "shop",
         .title = PhoneText("phone.store.title"),
         .words = PhoneText("phone.store.words"),
         .highlight = product,
         .confirm = PhoneText("phone.store.confirm"),
         .onConfirm = [order](size_t) { Answer("onPaySuccessed", Join(order, "&")); },
         .onCancel = [product] { Answer("onPayCanceled", product); }});
}

}  // namespace

void DefineStoreClass(Phone& phone) {
    JavaClass& store = phone.Define("com.corax4.Mirehold.PluginManager");
    store.Method("pay", Pay);
    // Nobody is asked: the login succeeds during the call, and gives the game its own text back.
    store.Method("login", [](const JavaArguments& data) { Answer("onLoginSuccessed", data.at(0).Text()); });
    store.Method("logout", [] { Answer("onLogoutSuccessed"); });
    store.Method("accountSwitch", [] { Answer("onAccountSwitchSuccessed"); });
    store.Method("quit", [] { Answer("onQuit"); });
    // It charges nothing, so its list of prices is empty.
    store.Method("requestProducts", [] { Answer("onRequestProductsResult"); });
    // It has nothing to start, no tool bar, no analytics and no updates.
    for (const char* method : {"loadDeviceInfo", "initSdk", "showToolBar", "hideToolBar",
                               "submitLoginGameRole", "sendDataToTalkingData", "updateGame"}) {
        store.Constant(method);
    }
}

}  // namespace lumaloo
