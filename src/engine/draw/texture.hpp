#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"
#include "engine/draw/image.hpp"

namespace lumaloo {

/// A picture that can be drawn; always held by a shared_ptr. One from the assets is read when it is
/// first drawn, at the density that suits the screen, and may be unloaded and read again at any time.
class Texture : public Tracked, public std::enable_shared_from_this<Texture> {
public:
    /// The picture of a resource path such as "Texture/meadow", shared by all who ask. Throws a
    /// FileError when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);
    static std::shared_ptr<Texture> FromImage(Image image);
    /// Waits for every picture that is being read in the background, and lets go of those that nobody
    /// wants any more, so that what the pictures take in memory is the same however fast they were read:
    /// for weighing the memory.
    static void FinishReadings();

    ~Texture();

    /// The resource path; empty for a picture made in memory.
    const std::string& Path() const { return path_; }
    /// In design units. Reads no pixels.
    Vec2 Size() const { return size_; }

    /// Starts reading the pixels on another thread, so that the first drawing need not wait.
    void Prefetch();
    /// Frees the pixels of an asset, here and on the graphics device.
    void Unload();

    /// For whatever draws. Reads the pixels when they are not in memory.
    const Image& Pixels();
    /// The pixels of a picture made in memory, in order to change the given rows.
    Image& EditRows(int top, int bottom);
    /// Changes whenever a copy of the pixels becomes out of date.
    uint64_t Revision() const;
    /// Tells that a device holds a copy of all pixels, so an asset's own can go.
    void NoteCopied();
    /// The rows, from `first` up to `second`, that were edited since `NoteCopied`.
    std::pair<int, int> EditedRows() const { return editedRows_; }

private:
    struct Reading;

    Texture();

    std::string path_;
    Vec2 size_{0, 0};
    std::optional<Image> pixels_;
    std::unique_ptr<Reading> reading_;
    int density_ = 0;
    bool copied_ = false;
    uint64_t edits_ = 0;
    std::pair<int, int> editedRows_{0, 0};
};

}  // namespace lumaloo
