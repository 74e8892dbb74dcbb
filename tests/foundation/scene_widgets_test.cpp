/*
 * Runs small scene components inside templates and checks what they do to their objects as frames
 * pass. `Make` writes a template, instantiates it under the root and gives back the top object,
 * after which a test moves time on and reads sprites, angles, depths or pixels.
 */
#include "engine/core/clock.hpp"
#include "engine/draw/screen.hpp"
#include "foundation/components.hpp"
#include "foundation/widgets/camera_texture.hpp"
#include "foundation/widgets/render_queue.hpp"
#include "support/world_test.hpp"
#include "ui/templates/templates.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

struct SceneWidgets : WorldTest {
    SceneObject& Make(std::string_view xml) {
        // The templates name these components by tag, so they are registered before the load.
        RegisterFoundationComponents();
        assetFolder.Write("Sample.xml", xml);
        return Template::Load("Sample").Instantiate(Root());
    }
};

TEST_F(SceneWidgets, TheCloseButtonCountsDownInRealTimeAndStartsOverWhenShownAgain) {
    // With game time stopped, only a countdown in real time can advance.
    Clock::Instance().timeScale = 0;
    SceneObject& button = Make("<button><SetDelayClose/></button>");
    Pass(1.5);
    // Half-way through, hiding and showing the button must start the count at three again.
    button.SetActive(false);
    button.SetActive(true);
    for (const char* sprite : {"guanbidao3", "guanbidao2", "guanbidao1", "guanbi", "guanbi"}) {
        EXPECT_EQ(button.Get<Sprite>().SpriteName(), sprite);
        // Slightly over a second, so the checks at 0, 1.05, 2.1 and 3.15 s each fall after a
        // change. The last one, at 4.2 s, shows that the final sprite stays.
        Pass(1.05);
    }
}

// Circle turns at 20 a second, reaching 20 after one second, and its own rotation goes to 0.
// Rotate starts at 30 + 10 = 40 in the world, so when the parent moves to 15 its local angle
// becomes 40 - 15 = 25.
TEST_F(SceneWidgets, ACircleStandsUprightAndARotateKeepsItsAngleInTheWorld) {
    SceneObject& parent = Make(R"(<object rotation="10">
        <object name="circle" rotation="30"><Circle speed="20"/></object>
        <object name="rotate" rotation="30"><Rotate/></object>
    </object>)");
    Pass(0.5);
    parent.rotation = 15;
    Pass(0.5);
    EXPECT_NEAR(parent.Child("circle").tilt.y, 20, 0.01);
    EXPECT_EQ(parent.Child("circle").rotation, 0);
    EXPECT_NEAR(parent.Child("rotate").tilt.y, 100, 0.01);
    EXPECT_EQ(parent.Child("rotate").rotation, 25);
}

TEST_F(SceneWidgets, AChangedRenderQueueAppliesAtTheNextFrame) {
    SceneObject& object = Make("<object><RenderQueueKit/></object>");
    EXPECT_LT(object.depth, 0);
    object.Get<RenderQueueKit>().queue = 3200;
    Step();
    EXPECT_GT(object.depth, 0);
}

TEST_F(SceneWidgets, TheCameraFilmsWhatLiesBehindItsOwnPicture) {
    // A small screen keeps the pixel count low; (10, 20) is its centre.
    Screen::Instance().SetPixelSize(20, 40);
    SceneObject& stage = Make(R"(<object>
        <CameraTo2DTexture/>
        <picture name="scenery" stretch="both"/>
        <picture name="monitor" stretch="both" bind="utsource"/>
    </object>)");
    const Picture& monitor = stage.Child("monitor").Get<Picture>();
    // Two colours in turn show that the picture is filmed anew and not just once, although the
    // monitor itself covers the scenery.
    for (const Rgba color : {Rgba{255, 0, 0, 255}, Rgba{0, 0, 255, 255}}) {
        stage.Child("scenery").Get<Picture>().texture = Texture::FromImage(Image(1, 1, color));
        Step();
        EXPECT_EQ(monitor.texture->Pixels().At(10, 20), color);
    }
    // Disabling the camera must also take its texture away from the bound picture.
    stage.Get<CameraTo2DTexture>().SetEnabled(false);
    EXPECT_EQ(monitor.texture, nullptr);
}

}  // namespace
}  // namespace lumaloo
