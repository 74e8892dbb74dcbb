#include "engine/text/fonts.hpp"

#include <mutex>

#include <SDL_ttf.h>

#include "engine/draw/screen.hpp"
#include "engine/draw/sdl_handles.hpp"
#include "engine/files/files.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {
namespace {

constexpr int kMeasuringSize = 256;
constexpr int kLargestSize = 480;
constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 2;
constexpr Rgba kClear{255, 255, 255, 0};

/// A glyph's pixels, and where their top left corner lies from the pen.
struct GlyphImage {
    Image image;
    Vec2 topLeft{0, 0};
};

/// Cuts away the empty space around a glyph, down to a margin.
GlyphImage Cropped(const Image& source, Vec2 topLeft, int margin) {
    int left = source.width, right = -1, top = source.height, bottom = -1;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    Image image(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin, kClear);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            image.At(x - left + margin, y - top + margin).a = source.At(x, y).a;
    }
    return {std::move(image), topLeft + Vec2(left - margin, margin - top)};
}

/// Stamps a soft disc on every pixel of the glyph's edge. The image has a margin wider than the radius.
Image Grown(const Image& source, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<int> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            disc.push_back(static_cast<int>((radius - Length({dx, dy})) * 255));
    }
    Image grown = source;
    const auto solid = [&](int x, int y) { return source.At(x, y).a == 255; };
    for (int y = reach; y < source.height - reach; ++y) {
        for (int x = reach; x < source.width - reach; ++x) {
            const int coverage = source.At(x, y).a;
            if (coverage == 0 || (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)))
                continue;
            const int* stamp = disc.data();
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    uint8_t& alpha = grown.At(x + dx, y + dy).a;
                    alpha = static_cast<uint8_t>(std::clamp<int>(*stamp++ + coverage, alpha, 255));
                }
            }
        }
    }
    return grown;
}

uint64_t KeyOf(Font font, char32_t codePoint, int size = 0, int outline = 0) {
    return uint64_t{codePoint} | uint64_t(font) << 24 | uint64_t(size) << 32 | uint64_t(outline) << 48;
}

}  // namespace

class Fonts::Face {
public:
    // The font library reads a glyph in many small pieces from all over the file. Read through a
    // file, each piece would be a seek and a read of the system's, and those took most of a glyph's time.
    explicit Face(const char* path) : file_(Resources::Instance().Locate(path).value_or(path)) {
        const std::span<const std::byte> bytes = file_.Bytes();
        const std::scoped_lock lock(LibraryMutex());
        TTF_Init();
        font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size_);
        if (!font_) {
            TTF_Quit();
            throw FileError(path, TTF_GetError());
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        const std::scoped_lock lock(LibraryMutex());
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    bool Has(char32_t codePoint) const { return TTF_GlyphIsProvided32(font_, codePoint) != 0; }

    float Advance(char32_t codePoint) {
        Resize(kMeasuringSize);
        int advance = 0;
        TTF_GlyphMetrics32(font_, codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    GlyphImage Render(char32_t codePoint, int size, int margin) {
        Resize(size);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font_, codePoint, &left, nullptr, nullptr, &top, nullptr);
        const std::optional<Image> line =
            ImageOf(SdlOwned<SDL_Surface>(TTF_RenderGlyph32_Blended(font_, codePoint, {255, 255, 255, 255})));
        // The library draws a whole line, and moves a glyph in that would stick out of it.
        return line ? Cropped(*line, {std::min(left, 0), std::max(top, TTF_FontAscent(font_))}, margin)
                    : GlyphImage();
    }

private:
    /// Worlds on different threads share the font library, which must open and close one face at a time.
    static std::mutex& LibraryMutex() {
        static std::mutex mutex;
        return mutex;
    }

    void Resize(int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    }

    /// Read by the font for as long as it is open.
    MappedFile file_;
    TTF_Font* font_ = nullptr;
    int size_ = kMeasuringSize;
};

Fonts::Fonts() {
    World::Current().onFrameEnd.Connect(*this, [this] { EmptyIfOvergrown(); });
}

Fonts::~Fonts() = default;

bool Fonts::HasGlyph(char32_t codePoint) {
    return FaceFor(Font::Title, codePoint).Has(codePoint);
}

float Fonts::Advance(Font font, char32_t codePoint) {
    const auto [known, isNew] = advances_.try_emplace(KeyOf(font, codePoint));
    if (isNew) known->second = FaceFor(font, codePoint).Advance(codePoint);
    return known->second;
}

const Glyph& Fonts::Get(Font font, char32_t codePoint, int sizePixels, float outlinePixels) {
    const int size = std::clamp(sizePixels, 1, kLargestSize);
    const int quarterPixels = std::clamp(static_cast<int>(outlinePixels * 4), 0, size * 2);
    const auto [known, isNew] = glyphs_.try_emplace(KeyOf(font, codePoint, size, quarterPixels));
    if (!isNew) return known->second;

    const float radius = quarterPixels / 4.0f;
    const auto [image, topLeft] =
        FaceFor(font, codePoint).Render(codePoint, size, 1 + static_cast<int>(std::ceil(radius)));
    if (!image.pixels.empty()) known->second = Pack(radius > 0 ? Grown(image, radius) : image, topLeft);
    return known->second;
}

Fonts::Face& Fonts::FaceOf(Font font) {
    std::unique_ptr<Face>& face = faces_[static_cast<size_t>(font)];
    if (!face) face = std::make_unique<Face>(font == Font::Title ? "Fonts/title.ttf" : "Fonts/body.ttf");
    return *face;
}

Fonts::Face& Fonts::FaceFor(Font font, char32_t codePoint) {
    Face& wanted = FaceOf(font);
    return wanted.Has(codePoint) ? wanted : FaceOf(font == Font::Title ? Font::Body : Font::Title);
}

// Glyphs are put side by side on shelves, from the top of the newest page down.
Glyph Fonts::Pack(const Image& image, Vec2 topLeft) {
    if (image.width > kPageSide || image.height > kPageSide) return {};
    const int side = pages_.empty() ? 0 : pages_.back()->Pixels().width;
    if (shelfX_ + image.width > side) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfY_ + image.height > side) {
        const int newSide = kPageSide * Screen::Instance().ArtDensity();
        pages_.push_back(Texture::FromImage(Image(newSide, newSide, kClear)));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    Texture& page = *pages_.back();
    Image& pixels = page.EditRows(shelfY_, shelfY_ + image.height);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.At(0, y), image.width, &pixels.At(shelfX_, shelfY_ + y));

    const Vec2 corner(shelfX_, shelfY_);
    const Vec2 across(image.width, 0);
    const Vec2 down(0, image.height);
    shelfX_ += image.width;
    shelfHeight_ = std::max(shelfHeight_, image.height);
    return {&page,
            {(corner + down) / page.Size(), (corner + across) / page.Size()},
            {topLeft - down, topLeft + across}};
}

void Fonts::EmptyIfOvergrown() {
    if (pages_.size() <= kMostPages) return;
    glyphs_.clear();
    pages_.clear();
    ++generation_;
}

}  // namespace lumaloo
