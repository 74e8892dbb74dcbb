/*
 * Shares asset pictures by path and keeps their pixels in memory only while they are needed. Load
 * takes just the size from the file; Prefetch starts a background reading, which Pixels collects
 * or replaces with a direct one. Once a device has its copy, NoteCopied drops an asset's pixels,
 * and Revision shows when that copy is stale. Pictures from FromImage have an empty path_ and keep
 * their pixels, as there is no file to read them from again.
 */
#include "engine/draw/texture.hpp"

#include <fstream>
#include <future>

#include <fmt/core.h>

#include "engine/draw/screen.hpp"
#include "engine/files/files.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {
namespace {

struct LoadedTextures : Service<LoadedTextures> {
    // Weak, so a picture goes when its last user does; Load then fills the same entry again.
    StringMap<std::weak_ptr<Texture>> byPath;
    /// Readings that nobody wants any more. Dropping one that is still under way would wait for it,
    /// which could hold up a frame for tens of milliseconds, so each is kept until it has finished. The
    /// last ones are waited for when the world ends.
    std::vector<std::future<Image>> abandoned;
};

bool Finished(const std::future<Image>& image) {
    return image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Abandon(std::future<Image> image) {
    std::vector<std::future<Image>>& abandoned = LoadedTextures::Instance().abandoned;
    std::erase_if(abandoned, Finished);
    if (image.valid() && !Finished(image)) abandoned.push_back(std::move(image));
}

std::string FileOf(std::string_view path, int density) {
    const std::optional<std::string> file =
        Resources::Instance().Locate(fmt::format("{}@{}x.png", path, density));
    if (!file) throw FileError(path, "no such picture");
    return *file;
}

// A PNG file gives its width and height as two big-endian numbers at a fixed place.
Vec2 PngSize(const std::string& file) {
    unsigned char head[24] = {};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head), sizeof head);
    // The width is at bytes 16 to 19 and the height at 20 to 23. Only the lower two of each are
    // read: 2 and 128 make 640.
    return {head[18] << 8 | head[19], head[22] << 8 | head[23]};
}

Image ReadImage(const std::string& file) {
    std::optional<Image> image = Image::Decode(ReadFile(file).value_or(""));
    if (!image) throw FileError(file, "not a picture");
    return std::move(*image);
}

}  // namespace

struct Texture::Reading {
    int density;
    std::future<Image> image;
};

// Defined here, as is the destructor, because reading_ owns a type that the header leaves
// incomplete.
Texture::Texture() = default;

Texture::~Texture() {
    if (reading_ && World::Exists()) Abandon(std::move(reading_->image));
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    std::weak_ptr<Texture>& known = LoadedTextures::Instance().byPath[std::string(path)];
    if (std::shared_ptr<Texture> texture = known.lock()) return texture;
    std::shared_ptr<Texture> texture(new Texture);
    texture->path_ = path;
    // Taken from the file of density 1, so the size stays the same whichever density is drawn.
    texture->size_ = PngSize(FileOf(path, 1));
    known = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->size_ = {image.width, image.height};
    texture->pixels_ = std::move(image);
    return texture;
}

void Texture::FinishReadings() {
    LoadedTextures& loaded = LoadedTextures::Instance();
    for (const auto& [path, known] : loaded.byPath) {
        if (const std::shared_ptr<Texture> texture = known.lock(); texture && texture->reading_)
            texture->reading_->image.wait();
    }
    for (const std::future<Image>& image : loaded.abandoned) image.wait();
    loaded.abandoned.clear();
}

void Texture::Prefetch() {
    const int density = Screen::Instance().ArtDensity();
    if (path_.empty() || (density_ == density && (pixels_ || reading_ || copied_))) return;
    density_ = density;
    pixels_.reset();
    if (reading_) Abandon(std::move(reading_->image));
    // FileOf runs on this thread, so a missing file throws here; a failure to decode comes out of
    // get in Pixels.
    reading_ =
        std::make_unique<Reading>(density, std::async(std::launch::async, ReadImage, FileOf(path_, density)));
}

void Texture::Unload() {
    if (path_.empty()) return;
    pixels_.reset();
    if (reading_) Abandon(std::move(std::exchange(reading_, nullptr)->image));
    copied_ = false;
    // Changes Revision, so a device's copy counts as out of date.
    ++edits_;
}

const Image& Texture::Pixels() {
    if (path_.empty()) return *pixels_;
    const int density = Screen::Instance().ArtDensity();
    const std::unique_ptr<Reading> reading = std::move(reading_);
    if (std::exchange(density_, density) != density || !pixels_) {
        // density_ is already the new one here. If a reading began at 1 and the screen now wants
        // 2, the right file is read at once and the old reading is abandoned.
        const bool prefetched = reading && density_ == reading->density;
        pixels_ = prefetched ? reading->image.get() : ReadImage(FileOf(path_, density));
        if (reading && !prefetched) Abandon(std::move(reading->image));
    }
    return *pixels_;
}

Image& Texture::EditRows(int top, int bottom) {
    const auto [first, end] = editedRows_;
    // Equal ends mean no rows. Edits of 2 to 5 and of 10 to 12 merge into 2 to 12, with the rows
    // between.
    editedRows_ =
        first == end ? std::pair(top, bottom) : std::pair(std::min(first, top), std::max(end, bottom));
    ++edits_;
    return pixels_.value();
}

uint64_t Texture::Revision() const {
    // The density is 1 or 2, so steps of 4 keep it apart from the edits: an asset starting at 1
    // goes to 5 when unloaded, but to 2 when the density changes.
    return path_.empty() ? edits_ : edits_ * 4 + Screen::Instance().ArtDensity();
}

void Texture::NoteCopied() {
    copied_ = true;
    editedRows_ = {0, 0};
    if (!path_.empty()) pixels_.reset();
}

}  // namespace lumaloo
