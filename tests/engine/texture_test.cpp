#include "engine/draw/texture.hpp"

#include "engine/draw/image.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using TextureTest = WorldTest;

// A reading that nobody waits for goes on by itself; the picture is read again when it is wanted, and
// the world's end waits for what is still being read.
TEST_F(TextureTest, APictureFreedWhileBeingReadIsReadAgainWhole) {
    const std::shared_ptr<Texture> texture = Texture::Load("Texture/Map/map_01");
    const std::shared_ptr<Texture> dropped = Texture::Load("Texture/Map/map_02");
    for (int round = 0; round < 3; ++round) {
        texture->Prefetch();
        texture->Unload();
    }
    dropped->Prefetch();

    const Image& pixels = texture->Pixels();
    EXPECT_EQ(Vec2(pixels.width, pixels.height), texture->Size());
    EXPECT_NE(pixels.At(pixels.width / 2, pixels.height / 2).a, 0);
}

}  // namespace
}  // namespace lumaloo
