// Turns SVG drawings into the pictures and atlases that the game loads. art.cmake calls it.

#include <fstream>
#include <span>

#include <fmt/core.h>

#include "bake/art/bake_error.hpp"
#include "bake/art/drawing.hpp"
#include "bake/art/packing.hpp"
#include "bake/art/picture.hpp"

namespace lumaloo {
namespace {

// Both commands go through this list, and pack loads the pictures that render wrote, so a new
// scale needs the drawings rendered again before packing.
constexpr int kScales[] = {1, 2};
// In design units, like the whole layout: at scale 2 a page may measure 4096 pixels.
constexpr int kPageSideLimit = 2048;
constexpr int kPadding = 2;
constexpr const char* kUsage =
    "usage: lumaloo-bake-art render DRAWING.svg OUTPUT_STEM\n"
    "       lumaloo-bake-art pack DRAWING_FOLDER RENDERED_FOLDER OUTPUT_STEM NAME...\n";

// The corner is that of the drawing itself, inside its padding, in design units.
struct Sprite {
    std::string name;
    Drawing drawing;
    int left = 0;
    int top = 0;
};

struct Atlas {
    Extent page;
    std::vector<Sprite> sprites;
};

std::string PicturePath(const std::string& stem, int scale) {
    return fmt::format("{}@{}x.png", stem, scale);
}

Atlas LayOut(const std::string& folder, std::span<const std::string> names) {
    Atlas atlas;
    std::vector<Extent> boxes;
    for (const std::string& name : names) {
        const Drawing drawing = Drawing::Read(fmt::format("{}/{}.svg", folder, name));
        // The index separates its fields by spaces, so a space in a name would shift the ones
        // after it.
        if (name.find(' ') != std::string::npos) {
            throw BakeError(drawing.path, "a sprite's name cannot hold a space");
        }
        atlas.sprites.push_back({name, drawing});
        // Padding goes on both sides: a drawing of 100x60 takes a box of 104x64.
        boxes.push_back({drawing.width + 2 * kPadding, drawing.height + 2 * kPadding});
    }
    const std::optional<Packing> packing = Pack(boxes, kPageSideLimit);
    if (!packing) {
        throw BakeError(folder, fmt::format("the sprites do not fit on a page of {0}x{0}", kPageSideLimit));
    }
    atlas.page = packing->page;
    // Pack returns the corners in the order of the boxes, which is also that of the sprites. A box
    // at (104, 0) puts its sprite at (106, 2).
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        atlas.sprites[index].left = packing->corners[index].left + kPadding;
        atlas.sprites[index].top = packing->corners[index].top + kPadding;
    }
    return atlas;
}

// One layout serves both scales because positions, page and padding are multiplied alike: a sprite
// at 106 lands on pixel 212 at scale 2, with a margin of 4.
void WritePage(const Atlas& atlas, const std::string& renderedFolder, int scale, const std::string& path) {
    Picture page(atlas.page.width * scale, atlas.page.height * scale);
    for (const Sprite& sprite : atlas.sprites) {
        const Picture picture = Picture::Load(PicturePath(renderedFolder + "/" + sprite.name, scale));
        page.Paste(picture, sprite.left * scale, sprite.top * scale, kPadding * scale);
    }
    page.Save(path);
}

// The first line holds the page size, each further line a sprite's name, corner, size and slice.
// The numbers stay in design units, so one index describes the pages of both scales.
void WriteIndex(const Atlas& atlas, const std::string& path) {
    std::ofstream file(path);
    file << fmt::format("{} {}\n", atlas.page.width, atlas.page.height);
    for (const auto& [name, drawing, left, top] : atlas.sprites) {
        const Drawing::Slice slice = drawing.slice;
        file << fmt::format("{} {} {} {} {} {} {} {} {}\n", name, left, top, drawing.width, drawing.height,
                            slice.left, slice.top, slice.right, slice.bottom);
    }
    // Flushing brings a late write error to light before the check. A file that could not be
    // opened ends up here too.
    if (!file.flush()) {
        throw BakeError(path, "cannot be written");
    }
}

void RenderDrawing(const std::string& path, const std::string& outputStem) {
    const Drawing drawing = Drawing::Read(path);
    for (const int scale : kScales) {
        drawing.Render(scale, PicturePath(outputStem, scale));
    }
}

void PackAtlas(const std::string& drawingFolder, const std::string& renderedFolder,
               const std::string& outputStem, std::span<const std::string> names) {
    // Reading and placing come before any writing, so a faulty drawing or a full page leaves
    // existing output untouched. The index is written last, once both pages are saved.
    const Atlas atlas = LayOut(drawingFolder, names);
    for (const int scale : kScales) {
        WritePage(atlas, renderedFolder, scale, PicturePath(outputStem, scale));
    }
    WriteIndex(atlas, outputStem + ".atlas");
}

int RunCommand(std::span<const std::string> words) {
    if (words.size() == 3 && words[0] == "render") {
        RenderDrawing(words[1], words[2]);
    } else if (words.size() > 4 && words[0] == "pack") {
        PackAtlas(words[1], words[2], words[3], words.subspan(4));
    } else {
        fmt::print(stderr, "{}", kUsage);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lumaloo

int main(int count, char** arguments) {
    try {
        // The temporary vector lives until RunCommand has returned, so the spans into it stay
        // valid.
        return lumaloo::RunCommand(std::vector<std::string>(arguments + 1, arguments + count));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
