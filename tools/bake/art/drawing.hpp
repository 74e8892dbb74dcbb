#pragma once

#include <string>

namespace lumaloo {

// An SVG source. Its sizes are design units, which are pixels at scale 1.
struct Drawing {
    // The borders that keep their size when the sprite is stretched.
    struct Slice {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    // Throws a BakeError for anything that the renderer would get wrong or leave out in silence.
    static Drawing Read(const std::string& path);

    // Writes a PNG that is ready for bilinear sampling.
    void Render(int scale, const std::string& picturePath) const;

    std::string path;
    int width = 0;
    int height = 0;
    Slice slice;
};

}  // namespace lumaloo
