/*
 * Checks drawing at two levels: the pixels of a captured screen, and the batches of a draw list
 * before it is rasterized. World positions are turned into pixels through the screen's transform,
 * so the checks don't depend on the pixel size chosen in the fixture.
 */
#include "engine/draw/rasterizer.hpp"
#include "support/ui_test.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

class DrawingTest : public UiTest {
public:
    DrawingTest() { Screen::Instance().SetPixelSize(150, 267); }

    static Rgba ColorAt(const Image& image, Vec2 world) {
        const Vec2 pixel = Screen::Instance().WorldToPixels().Point(world);
        return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static DrawList Drawn() {
        // A new view for each call, so two lists can be compared without sharing one view's state.
        SceneView view;
        DrawList list;
        view.Refresh();
        view.Draw(list);
        return list;
    }
};

TEST_F(DrawingTest, FillsRegionsAndClipsShowOnlyTheirPart) {
    constexpr Rgba kWhite{255, 255, 255, 255};
    SceneObject& root =
        Make(R"(<panel size="400 300" clip="true"><sprite sprite="white" size="400"/></panel>)");
    auto& sprite = *root.FirstInChildren<Sprite>();
    // Which of the four quarters show, clockwise from the top right.
    const auto quarters = [&] {
        const Image image = CaptureScreen();
        // The sprite reaches up to 200 but the clip ends at 150, so this point shows the backdrop
        // although the sprite covers it.
        EXPECT_EQ(ColorAt(image, {100, 180}), kBackdrop);
        std::string shown;
        for (const Vec2 at : {Vec2(90, 100), {90, -100}, {-90, -100}, {-90, 100}})
            shown += ColorAt(image, at) == kWhite ? '#' : '.';
        return shown;
    };
    sprite.fill = Sprite::Fill::Radial;
    sprite.fillAmount = 0.75f;
    // A radial fill runs clockwise from the top, so three quarters leave out the top left.
    EXPECT_EQ(quarters(), "###.");
    sprite.fill = Sprite::Fill::Horizontal;
    sprite.fillAmount = 0.5f;
    // Half of a horizontal fill covers the left side, which is the last two points.
    EXPECT_EQ(quarters(), "..##");
    // The region keeps the upper half in y. Together with the fill still set above, only the top
    // left remains.
    sprite.drawRegion = {{0, 0.5f}, {1, 1}};
    EXPECT_EQ(quarters(), "...#");
}

TEST_F(DrawingTest, BatchesMergeOnlyWhereThatCannotChangeThePicture) {
    SceneObject& root = Make(R"(<object>
        <sprite sprite="white" size="100"><label text="1"/></sprite>
        <sprite name="Second" sprite="white" size="100" position="0 400"><label text="2"/></sprite></object>)");
    Drawn();  // Fills the glyph atlas.
    const DrawList apart = Drawn();
    // The pairs lie 400 apart, so both sprites can share one batch and both labels another.
    EXPECT_EQ(apart.Batches().size(), 2u);
    Step();
    EXPECT_TRUE(Drawn().SamePictureAs(apart));

    root.Child("Second").position = {0, 0};
    // Now the second sprite must cover the first label, which forces the order sprite, label,
    // sprite, label and allows no merging.
    EXPECT_EQ(Drawn().Batches().size(), 4u);
    EXPECT_FALSE(Drawn().SamePictureAs(apart));
}

}  // namespace
}  // namespace lumaloo
