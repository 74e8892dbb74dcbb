/*
 * Checks the message boxes by tapping them and watching the clock, and the screen size rules by
 * trying several window shapes. The box tests share one manager and count handler calls. Time has
 * to be passed by hand, since notices and closing boxes leave after a while and not at once.
 */
#include "foundation/boxes/box_manager.hpp"
#include "foundation/components.hpp"
#include "foundation/roots/scene_size.hpp"
#include "support/ui_test.hpp"

namespace lumaloo {
namespace {

class BoxesTest : public UiTest {
public:
    BoxesTest() { RegisterFoundationComponents(); }

    // Passes half a second before it reads the position, so a test that counts seconds must
    // include it.
    Vec2 OkButton() {
        Pass(0.5);
        return boxes.buttonOk->Object().WorldPosition();
    }

    BoxManager& boxes = BoxManager::Instance();
    int calls = 0;
};

TEST_F(BoxesTest, ANoticeReplacesTheBoxUnlessItIsBlankAndGoesByItself) {
    boxes.ShowMessage("question");
    boxes.ShowPopupMessage(" \n");
    EXPECT_EQ(boxes.OpenText(), "question");
    boxes.ShowPopupMessage("news", 6.5f);
    Pass(5.9);
    EXPECT_EQ(Root().ChildCount(), 1u);
    EXPECT_EQ(boxes.topFrame->tint.a, 1);
    // 5.9 and 0.7 seconds make 6.6, just past the 6.5 the notice was given.
    Pass(0.7);
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(BoxesTest, TheTwoButtonBoxStaysForItsHandlerAndTheOneButtonBoxLeavesAfterOneCall) {
    boxes.CreatTwoButtonBox("offer", [&] { ++calls; });
    Tap(OkButton());
    Pass(1);
    EXPECT_EQ(boxes.OpenText(), "offer");

    boxes.CreatOneButtonBox("", "gate", [&] { calls += 10; });
    // The position is kept because the second tap must land where the button was. The handler adds
    // 10 once, which with the 1 from the first box makes 11.
    const Vec2 ok = OkButton();
    Tap(ok);
    Tap(ok);
    Pass(1);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(boxes.topFrame);
}

using SceneSizeTest = WorldTest;

TEST_F(SceneSizeTest, TheDesignHeightFollowsTheWindowAndTheWidthNeverFallsBelowTheDesign) {
    Root().CreateChild("UI").Add<SceneSize>().AdustUI();
    const std::pair<Vec2, float> cases[] = {{{1080, 1920}, 1334}, {{720, 1600}, 1460}, {{1536, 2048}, 1175}};
    for (const auto& [pixels, height] : cases) {
        Screen::Instance().SetPixelSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        EXPECT_EQ(Screen::Instance().ManualHeight(), height);
        // At 720 by 1600 a height of 1460 would give a width of just 657, so the root's width
        // cannot be worked out from that height alone.
        EXPECT_GE(Root().size.x, 749.9f);
    }
}

}  // namespace
}  // namespace lumaloo
