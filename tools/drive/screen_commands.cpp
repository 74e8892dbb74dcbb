/*
 * Registers the driver's commands that act on the running game or look at it, each as a usage line
 * with a lambda. Input commands either use the finger helpers or post an event and step the
 * driver, while the others call the game's singletons or the driver itself. AddPlain wraps the
 * actions that have no answer of their own; tree, state and pref return Json and are added
 * directly. An argument that a command cannot use is reported by throwing DriveError.
 */
#include "drive/commands.hpp"
#include "drive/finger.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "engine/draw/screen.hpp"
#include "engine/files/files.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "ui/input/input.hpp"

namespace lumaloo {
namespace {

using Arguments = Driver::Arguments;
using Kind = InputEvent::Kind;

constexpr double kSettleSeconds = 1;

// Reads two arguments, so both must exist: drag passes 1 and gets its second and third.
Vec2 PointArgument(const Arguments& arguments, size_t first) {
    return {NumberArgument(arguments[first]), NumberArgument(arguments[first + 1])};
}

/// Adds a command that answers nothing but "ok".
void AddPlain(Driver& driver, std::string usage, std::function<void(const Arguments&)> action) {
    driver.AddCommand(std::move(usage), [action = std::move(action)](const Arguments& arguments) {
        action(arguments);
        return Json();
    });
}

void AddInputCommands(Driver& driver) {
    // Posting only hands the event over, so the step follows at once. The lambdas below copy send,
    // because it is a local that is gone when this function returns.
    const auto send = [&driver](InputEvent event) {
        Input::Instance().Post(std::move(event));
        driver.Step();
    };
    AddPlain(driver, "tap PATH", [&](const Arguments& a) { Tap(driver, a[0]); });
    AddPlain(driver, "touch X Y", [&](const Arguments& a) { Touch(driver, PointArgument(a, 0)); });
    AddPlain(driver, "drag PATH DX DY", [&](const Arguments& a) {
        // DX and DY are an offset, not a target: from (100, 200), "30 -40" ends at (130, 160).
        const Vec2 from = TapPoint(a[0]);
        Drag(driver, from, from + PointArgument(a, 1));
    });
    AddPlain(driver, "wheel PATH NOTCHES",
             [send](const Arguments& a) { send({Kind::Wheel, TapPoint(a[0]), NumberArgument(a[1])}); });
    AddPlain(driver, "type PATH TEXT", [&driver, send](const Arguments& a) {
        // The tap comes first so that the field can take the focus before the text arrives, which
        // is sent whole as one event.
        Tap(driver, a[0]);
        send({.kind = Kind::Text, .text = a[1]});
    });
    AddPlain(driver, "back", [send](const Arguments&) { send({Kind::Back}); });
}

Json Preference(const Arguments& arguments) {
    Preferences& preferences = Preferences::Instance();
    const std::string& key = arguments[0];
    if (arguments.size() > 1) {
        // Whatever ParseInt accepts is stored as an int, so this command cannot store a text such
        // as 12 as a string.
        const std::optional<int> number = ParseInt(arguments[1]);
        number ? preferences.SetInt(key, *number) : preferences.SetString(key, arguments[1]);
    }
    // Looked up after any write, so the answer shows what is now held. An unknown key answers with
    // a default Json.
    const PreferenceValue* value = preferences.Find(key);
    return Json::Object{
        {"value", value ? std::visit([](const auto& v) { return Json(v); }, *value) : Json()}};
}

void OpenPage(Driver& driver, const Arguments& arguments) {
    PageManager& pages = PageManager::Instance();
    if (!pages.GetPage(arguments[0])) throw DriveError("there is no page " + arguments[0]);
    pages.OpenPage(arguments[0], arguments.size() > 1 ? arguments[1] : "");
    driver.Wait(kSettleSeconds);
}

void Resize(const Arguments& arguments) {
    const std::optional<Vec2> size = ParseScreenSize(arguments[0]);
    if (!size) throw DriveError("write a size as 750x1334");
    Screen::Instance().SetPixelSize(static_cast<int>(size->x), static_cast<int>(size->y));
}

void SwitchLanguage(const Arguments& arguments) {
    // Names are compared exactly. Past this check, whatever is not chinese must be english, which
    // the choice below relies on.
    if (arguments[0] != "chinese" && arguments[0] != "english")
        throw DriveError("a language is chinese or english");
    LanguageManger::GetMe().ExchangeLanguage(arguments[0] == "chinese" ? LanguageType::LANGUAGE_CHINESE
                                                                       : LanguageType::LANGUAGE_ENGLISH);
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    // The lambdas added here and below refer to driver, so it must outlive every call of them.
    AddInputCommands(driver);
    driver.AddCommand("tree", [](const Arguments&) { return DescribeScreen(); });
    driver.AddCommand("state", [&](const Arguments&) { return driver.State(); });
    driver.AddCommand("pref KEY [VALUE]", Preference);
    AddPlain(driver, "shot FILE",
             [](const Arguments& a) { WriteFileAtomically(a[0], CaptureScreen().EncodePng()); });
    AddPlain(driver, "wait SECONDS", [&](const Arguments& a) { driver.Wait(NumberArgument(a[0])); });
    AddPlain(driver, "skip SECONDS",
             [](const Arguments& a) { Clock::Instance().SkipWallClock(NumberArgument(a[0])); });
    AddPlain(driver, "restart [SECONDS]",
             [&](const Arguments& a) { driver.Restart(a.empty() ? 0 : NumberArgument(a[0])); });
    AddPlain(driver, "open PAGE [OPTIONS]", [&](const Arguments& a) { OpenPage(driver, a); });
    AddPlain(driver, "size WxH", Resize);
    AddPlain(driver, "language NAME", SwitchLanguage);
}

}  // namespace lumaloo
