/*
 * Checks the baking of drawings and atlases at three points: what the reader of SVG files refuses,
 * what colour surrounds a pasted sprite, and how boxes are packed on a page. The drawing tests
 * write small files into a folder of their own and read them back, while the packing test works on
 * numbers alone. Pictures go from Write through Drawing and its Render to a PNG, which Picture
 * then loads and pastes.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include <gmock/gmock.h>

#include "bake/art/bake_error.hpp"
#include "bake/art/drawing.hpp"
#include "bake/art/packing.hpp"
#include "bake/art/picture.hpp"

namespace lumaloo {
namespace {

class ArtBake : public testing::Test {
protected:
    // mkdtemp replaces the six X in folder_ itself, so the name must end in them and is valid only
    // from here on.
    void SetUp() override { ASSERT_NE(mkdtemp(folder_.data()), nullptr); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& attributes, const std::string& body) const {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << ">\n"
                            << body << "</svg>";
        return path;
    }

private:
    std::string folder_ = testing::TempDir() + "art-XXXXXX";
};

TEST_F(ArtBake, RefusesWhatWouldComeOutWrong) {
    Write("_parts.svg", "", "<g id='word'><text/></g><g id='bare'><use href='#word'/></g>");
    const std::string size = "width='8' height='8'";
    // A slice of 5 and 4 needs 9 of the 8 units and so overlaps. The part named bare shows that a
    // bare #word is not looked up among the shared parts, although a word exists there.
    const struct {
        std::string attributes, body, error;
    } cases[] = {
        {size, "<g>", "bad.svg:2"},
        {"width='8.5' height='8'", "", "bad.svg: the width"},
        {size + " data-slice='1 2 3'", "", "four whole numbers"},
        {size + " data-slice='5 0 4 0'", "", "overlap"},
        {size, "<filter><feDropShadow/></filter>", "<feDropShadow>"},
        {size, "<use href='_parts.svg#word'/>", "<text>"},
        {size, "<use href='_parts.svg#bare'/>", "#word does not exist"},
        {size, "<rect fill='url(_parts.svg#gold)'/>", "#gold does not exist"},
        {size, "<use href='other.svg#word'/>", "shared parts"},
    };
    for (const auto& bad : cases) {
        const std::string path = Write("bad.svg", bad.attributes, bad.body);
        EXPECT_THAT([&] { Drawing::Read(path); },
                    testing::ThrowsMessage<BakeError>(testing::HasSubstr(bad.error)));
    }
}

TEST_F(ArtBake, LeavesNoDarkPixelsAroundASprite) {
    const std::string path =
        Write("half.svg", "width='4' height='4'", "<rect width='2' height='4' fill='#f00'/>");
    Drawing::Read(path).Render(2, path + ".png");
    // At scale 2 the drawing is 8 pixels wide, and a border of 2 on each side makes 12. Red covers
    // columns 2 to 5 and is repeated outwards into 0 and 1. From column 6 on the pixels are
    // transparent but still red, so that smoothing at the edge mixes in no black.
    Picture page(12, 12);
    page.Paste(Picture::Load(path + ".png"), 2, 2, 2);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(page.At(x, y).red, 255) << x << "," << y;
            EXPECT_EQ(page.At(x, y).alpha, x < 6 ? 255 : 0) << x << "," << y;
        }
    }
}

TEST(AtlasPacking, KeepsBoxesApartOnATightPage) {
    // The fixed seed repeats the same boxes on each run, though another standard library may draw
    // other sizes.
    std::mt19937 random(1);
    std::uniform_int_distribution side(4, 90);
    std::vector<Extent> boxes(80);
    std::ranges::generate(boxes, [&] { return Extent{side(random), side(random)}; });
    const auto [page, corners] = Pack(boxes, 1024).value();

    int area = 0;
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        const int right = corners[one].left + boxes[one].width;
        const int bottom = corners[one].top + boxes[one].height;
        EXPECT_TRUE(right <= page.width && bottom <= page.height);
        for (std::size_t other = 0; other < one; ++other) {
            // Two boxes are apart if one lies wholly to one side of the other; touching edges are
            // allowed.
            EXPECT_TRUE(right <= corners[other].left || bottom <= corners[other].top ||
                        corners[other].left + boxes[other].width <= corners[one].left ||
                        corners[other].top + boxes[other].height <= corners[one].top);
        }
        area += boxes[one].width * boxes[one].height;
    }
    EXPECT_GT(area, 0.8 * page.width * page.height);
    // Sides average about 47, so 80 boxes cover some 177,000 pixels, far more than the 65,536 of
    // this page. The box below fails by a single pixel of width.
    EXPECT_FALSE(Pack(boxes, 256));
    EXPECT_FALSE(Pack({{257, 1}}, 256));
}

}  // namespace
}  // namespace lumaloo
