/*
 * Feeds downloaded and inline pictures to a Picture widget and checks which ones it accepts.
 * Downloads never reach the network, since an interceptor on the HTTP client supplies the body. A
 * refused picture leaves the widget's texture alone, and an accepted one replaces it and activates
 * the object. Inline avatars arrive as Base64, either of a PNG or of an SVG whose texts have to be
 * drawn.
 */
#include <gtest/gtest.h>

#include "engine/crypto/encoding.hpp"
#include "engine/draw/foreign_image.hpp"
#include "engine/http/http_client.hpp"
#include "shell/profile/inline_avatar.hpp"
#include "support/world_test.hpp"
#include "ui/widgets/picture_download.hpp"

namespace lumaloo {
namespace {

/// 3 by 2 pixels.
const std::string kJpeg = FromBase64(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1R"
    "V19iZ2hnPk1xeXBkeFxlZ2P/wAALCAACAAMBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAABv/EABQQAQAAAAAAAAAAAAAAAAAA"
    "AAD/2gAIAQEAAD8ANP/Z");

Task<HttpResponse> Reply(std::string body) {
    // The body is taken by value so that it lives in the coroutine and does not depend on the
    // caller's string.
    co_return HttpResponse{200, std::move(body)};
}

class ForeignPictures : public WorldTest {
public:
    Vec2 SizeAfterDownload(const std::string& url, const std::string& body) {
        HttpClient::Instance().interceptor = [body](HttpRequest, Task<HttpResponse>) { return Reply(body); };
        Await(DownloadPictureInto(url, picture));
        return picture.texture->Size();
    }

    Picture& picture = Root().CreateChild("Avatar", false).Add<Picture>();
};

TEST_F(ForeignPictures, AHugeDownloadOrNoPictureLeavesTheWidgetAsItIs) {
    const std::string png = Image(5, 4).EncodePng();
    std::string hugeJpeg = kJpeg;
    // In a JPEG frame header the width starts 7 bytes after the marker's first byte. Changing its
    // high byte makes the width 0x7f03, or 32,515 pixels, while the file itself stays tiny.
    hugeJpeg.at(hugeJpeg.find("\xff\xc0") + 7) = 0x7f;
    // A texture of known size shows that nothing was replaced, and gives SizeAfterDownload
    // something to read when the download is refused.
    picture.texture = Texture::FromImage(Image(1, 1));
    for (const std::string& body :
         {Image(kLargestForeignSidePixels + 1, 1).EncodePng(), hugeJpeg, png.substr(0, 30),
          kJpeg.substr(0, 21), std::string(), std::string("<svg width='9' height='9'/>")})
        EXPECT_EQ(SizeAfterDownload("https://a.test/", body), Vec2(1, 1));
    EXPECT_TRUE(Logged("Download failed: "));
    EXPECT_EQ(SizeAfterDownload("http://a.test/", png), Vec2(1, 1));
    EXPECT_FALSE(picture.Object().Active());

    EXPECT_EQ(SizeAfterDownload("https://a.test/", png), Vec2(5, 4));
    EXPECT_EQ(SizeAfterDownload("https://a.test/", kJpeg), Vec2(3, 2));
    EXPECT_TRUE(picture.Object().Active());
}

TEST_F(ForeignPictures, AnInlineAvatarIsDrawnWithItsTexts) {
    using namespace InlineAvatar;
    EXPECT_EQ(Base64ToTexture("data:image/png;base64," + ToBase64(Image(5, 4).EncodePng()))->Size(),
              Vec2(5, 4));
    EXPECT_FALSE(Base64ToTexture("no Base64!"));
    for (const char* refused : {"<html/>", "<svg", "<svg width='99999' height='99999'/>"})
        Await(LoadSVGFromBase64(ToBase64(refused), picture));
    EXPECT_FALSE(picture.texture);

    // Covers the ways a text may be placed and coloured: centred, from its start, from its end,
    // inside a tspan, with spaces or capitals in the fill. The last one, huge and far outside,
    // must not spoil the rest.
    Await(LoadSVGFromBase64("data:image/svg+xml;base64," + ToBase64(R"svg(
        <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 40">
          <rect width="120" height="40" fill="#000"/>
          <text x="20" y="20" font-size="30" fill="rgb(255, 0, 0)" text-anchor="middle" dominant-baseline="central">■</text>
          <text x="42" y="31" font-size="30" fill=" #0F0 ">■</text>
          <text x="116" y="31" font-size="30" fill="Blue" text-anchor="end"><tspan>■</tspan></text>
          <text x="-9" y="1e30" font-size="1e30">■</text>
        </svg>)svg"),
                            picture));
    const Image& image = picture.texture->Pixels();
    EXPECT_EQ(picture.texture->Size(), Vec2(120, 40));
    EXPECT_EQ(image.At(1, 1), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(image.At(20, 20), (Rgba{255, 0, 0, 255}));
    // The green block starts at x = 42, so 54 lies 12 pixels inside it. The blue one ends at 116,
    // so 104 lies 12 pixels inside from the right.
    EXPECT_EQ(image.At(54, 20), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(image.At(104, 20), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace lumaloo
