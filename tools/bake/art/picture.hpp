#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumaloo {

// Pixels with straight alpha, row by row from the top.
class Picture {
public:
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;
    };

    Picture(int width, int height);
    static Picture Load(const std::string& path);
    void Save(const std::string& path) const;

    Pixel At(int x, int y) const { return pixels_.at(IndexOf(x, y)); }

    // Gives the clear pixels around a shape the colour of their neighbours. Bilinear sampling mixes
    // in their colour although they are invisible, and black would show as a dark fringe.
    void BleedColour();

    // Copies a picture to (left, top) and repeats its edge pixels outwards by the margin.
    void Paste(const Picture& source, int left, int top, int margin);

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    bool TakeColourOfNeighbours(int x, int y, const std::vector<std::uint8_t>& coloured);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace lumaloo
