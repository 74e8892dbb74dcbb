/*
 * Drives buttons, lists, toggles and text fields with posted events and checks what they report.
 * Clicked names are appended to one string, which therefore shows the order of clicks as well as
 * stray or missing ones.
 */
#include "support/ui_test.hpp"
#include "ui/layout/scroll_view.hpp"
#include "ui/widgets/input_field.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {
namespace {

class InputTest : public UiTest {
public:
    SceneObject& MakeListening(std::string_view xml) {
        SceneObject& root = Make(xml);
        // Connects the listeners that exist now; objects added below the root later are not
        // recorded.
        for (EventListener* listener : root.AllInChildren<EventListener>()) {
            listener->onClick.Connect([this](SceneObject& clicked) { clicks += clicked.name; });
        }
        return root;
    }

    std::string clicks;
};

TEST_F(InputTest, TheFrontmostListenerTakesTheTapEvenWhenItIsGreyed) {
    SceneObject& root = MakeListening(R"(<object>
        <button name="A" size="100" depth="1"/>
        <panel><button name="B" size="200" depth="50"/></panel>
        <panel size="300" clip="true" depth="-1"><button name="C" size="600"/></panel></object>)");
    // A reaches 50 from the centre, B 100, and C 300 but its panel clips it at 150. So 0 hits A,
    // 80 hits B, 130 hits C and 200 hits nothing. B's depth of 50 counts inside its own panel and
    // does not lift it over A.
    for (const float x : {0, 80, 130, 200}) Tap({x, 0});
    EXPECT_EQ(clicks, "ABC");

    // The greyed A gives no click, yet still keeps the tap from B beneath it.
    root.Child("A").Get<Button>().SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, "ABC");
}

TEST_F(InputTest, AClickNeedsTheReleaseOnTheButtonHoweverFarItHasSunk) {
    MakeListening(R"(<button name="A" size="200"/>)");
    Down({0, 0});
    Up({300, 0});
    EXPECT_EQ(clicks, "");
    // The press is 2 inside the edge at 100, where a button that shrinks while held may no longer
    // reach. The second that passes lets it sink before the release.
    Down({98, 0});
    Pass(1);
    Up({98, 0});
    EXPECT_EQ(clicks, "A");
}

TEST_F(InputTest, AListScrollsByDragFlingAndWheelAndItsRowsStayTappable) {
    SceneObject& root = MakeListening(R"(<scroll name="" size="300 200"><grid cell="300 400" columns="1">
        <button name="A" size="300 400"/><button name="B" size="300 400"/><button name="C" size="300 400"/>
        </grid></scroll>)");
    const auto& list = root.Get<ScrollView>();
    Tap({0, 0});
    Down({0, -50});
    for (const float y : {-20, 10, 40}) Move({0, y});
    Up({0, 50});
    // Three rows of 400 in a view of 200 leave 1000 to scroll, and the finger moved 100, hence
    // 0.1. The fling then carries the list on.
    EXPECT_NEAR(list.Value(), 0.1f, 0.03f);
    EXPECT_TRUE(StepUntil([&] { return !list.Moving(); }));
    EXPECT_GT(list.Value(), 0.25f);

    Send(InputEvent::Kind::Wheel, {0, 0}, -50);
    Pass(2);
    EXPECT_EQ(list.Value(), 1);
    // At the end the view shows the last 200 of the content, which belongs to C. The drag itself
    // added no click.
    Tap({0, 0});
    EXPECT_EQ(clicks, "AC");
}

TEST_F(InputTest, OneToggleOfAGroupIsOn) {
    SceneObject& root = Make(R"(<object>
        <toggle name="A" size="50" group="1" value="true"><object name="Mark" bind="on"/></toggle>
        <toggle name="B" size="50" group="1" position="100 0"/></object>)");
    Tap({100, 0});
    // The second tap hits a toggle that is already on, and must not turn it off.
    Tap({100, 0});
    EXPECT_TRUE(root.Child("B").Get<Toggle>().Value());
    EXPECT_FALSE(root.Child("A/Mark").Active());
}

TEST_F(InputTest, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    const auto& field = Make(R"(<use piece="Kit/InputField" maxLength="3"/>)").Get<InputField>();
    const auto type = [&](std::string text) {
        Input::Instance().Post({.kind = InputEvent::Kind::Text, .text = text});
    };
    type("x");
    Tap({0, 0});
    // The limit of 3 counts characters, not bytes, so the fourth is dropped. Backspace then
    // removes the whole third one. The "x" before the first tap and the "y" after the tap outside
    // find no focused field.
    type("a小羊咩");
    Send(InputEvent::Kind::Backspace, {});
    Tap({0, 500});
    type("y");
    Step();
    EXPECT_EQ(field.Value(), "a小");
}

}  // namespace
}  // namespace lumaloo
