/*
 * Registers `expect` and `until`, which share one way of looking: a subject is turned into the
 * text found and the text wanted, and the two are compared. `expect` looks once and throws on a
 * difference, while `until` looks again after each frame until they agree or the driver gives up.
 */
#include <fmt/core.h>

#include "drive/commands.hpp"
#include "drive/finger.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

using Arguments = Driver::Arguments;

/// What a check looks at, and what it wants to find there.
struct Finding {
    std::string found;
    std::string wanted;

    /// A wanted text that starts with '~' need only be part of what is found.
    bool Holds() const {
        // With "~Lev" a found "Level 3" holds, as "Lev" is part of it; without the '~' the whole
        // text must be equal.
        return wanted.starts_with('~') ? found.find(wanted.substr(1)) != found.npos : found == wanted;
    }
};

// Objects without such a widget are passed over, so "(not visible)" also comes back when objects
// are visible but none of them has one.
template <class Widget, class Read>
std::string ReadWidget(const std::string& path, const Read& read) {
    for (const SceneObject* object : VisibleObjects(path)) {
        if (const Widget* widget = object->FirstInChildren<Widget>()) return std::invoke(read, *widget);
    }
    return "(not visible)";
}

// The number of arguments decides the meaning: `text NAME VALUE` has three, `score 100` has two.
// With two, a subject that is none of the fixed words is looked up in the state.
Finding Look(Driver& driver, const Arguments& arguments) {
    const std::string& subject = arguments[0];
    const std::string& second = arguments[1];
    if (arguments.size() == 3) {
        if (subject == "text") return {ReadWidget<Label>(second, &Label::ShownText), arguments[2]};
        if (subject == "sprite") return {ReadWidget<Sprite>(second, &Sprite::SpriteName), arguments[2]};
        // Quotes keep a key with blanks in one word when the line is split again.
        if (subject == "pref")
            return {driver.Run(fmt::format("pref \"{}\"", second))["value"].AsText(), arguments[2]};
        throw DriveError("there is no check " + subject);
    }
    if (subject == "visible" || subject == "hidden")
        return {VisibleObjects(second).empty() ? "hidden" : "visible", subject};
    if (subject == "tappable") return {CanTap(second) ? subject : "out of reach", subject};
    const Json state = driver.State();
    // A misspelt member is no error here, so `until` waits its full time for it.
    return {state.Find(subject) ? state[subject].AsText() : "(not in the state)", second};
}

void Require(const Finding& finding) {
    if (!finding.Holds())
        throw DriveError(fmt::format("expected \"{}\" but found \"{}\"", finding.wanted, finding.found));
}

}  // namespace

void AddCheckCommands(Driver& driver) {
    driver.AddCommand("expect SUBJECT [NAME] VALUE", [&](const Arguments& arguments) {
        Require(Look(driver, arguments));
        return Json();
    });
    driver.AddCommand("until SUBJECT [NAME] VALUE", [&](const Arguments& arguments) {
        driver.WaitUntil([&] { return Look(driver, arguments).Holds(); }, arguments[0] + " " + arguments[1]);
        return Json();
    });
}

}  // namespace lumaloo
