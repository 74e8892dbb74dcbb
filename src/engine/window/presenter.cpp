/*
 * Shows a finished DrawList in an SDL window in one of two ways, chosen once by Presenter::For.
 * With an accelerated renderer, each batch is drawn as indexed triangles from textures that are
 * copied to the device and refreshed when their source's revision moves on. Otherwise the whole
 * frame is rasterized into an image in memory and copied onto the window's surface.
 */
#include "engine/window/presenter.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/draw/rasterizer.hpp"
#include "engine/draw/sdl_handles.hpp"

namespace lumaloo {
namespace {

class DevicePresenter : public Presenter {
public:
    explicit DevicePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Present(const DrawList& list) override {
        // This has to come before any drawing, because CopyOf trusts what it finds in the map.
        DropStaleCopies();
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_RenderClear(renderer_.get());
        for (const Batch& batch : list.Batches()) {
            if (!batch.vertices.empty()) Draw(batch);
        }
        SDL_RenderPresent(renderer_.get());
    }

private:
    // The device's copy of one texture, with the source's revision at the time of copying. The
    // source reference lets DropStaleCopies notice that the texture is gone.
    struct Copy {
        Ref<Texture> source;
        uint64_t revision = 0;
        SdlOwned<SDL_Texture> texture;
        bool opaque = false;
    };

    void Draw(const Batch& batch) {
        // Vertices come four to a quad, and a quad is two triangles, so 8 vertices need 12
        // indices.
        const size_t indexCount = batch.vertices.size() / 4 * 6;
        while (indices_.size() < indexCount) {
            // The index list only grows and is shared by all batches, as the pattern is the same
            // for each. With 6 indices present the next quad starts at vertex 4 and adds 4, 5, 6,
            // 4, 6, 7.
            const auto first = static_cast<int>(indices_.size() / 6 * 4);
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
        }
        const Copy& copy = CopyOf(*batch.texture);
        SDL_Texture* texture = copy.texture.get();
        SDL_SetTextureBlendMode(texture, BlendModeOf(batch, copy));
        const SDL_Rect clip{static_cast<int>(batch.clip.min.x), static_cast<int>(batch.clip.min.y),
                            static_cast<int>(batch.clip.Size().x), static_cast<int>(batch.clip.Size().y)};
        SDL_RenderSetClipRect(renderer_.get(), &clip);

        const Vertex& first = batch.vertices.front();
        // The vertices are read in place: position, colour and uv each start in the first vertex
        // and step by the size of a whole Vertex.
        SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(batch.vertices.size()), indices_.data(),
                              static_cast<int>(indexCount), sizeof(int));
    }

    /// What is opaque and drawn at full strength covers what lies below without reading it, which
    /// spares a renderer without a graphics device much of its work for a backdrop.
    static SDL_BlendMode BlendModeOf(const Batch& batch, const Copy& copy) {
        if (batch.blend == Blend::Add) return SDL_BLENDMODE_ADD;
        // A single vertex with less than full alpha brings blending back for the whole batch.
        const bool covers = copy.opaque && std::ranges::all_of(batch.vertices, [](const Vertex& vertex) {
                                return vertex.color.a == 255;
                            });
        return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    }

    const Copy& CopyOf(Texture& source) {
        Copy& copy = copies_[&source];
        if (copy.texture && copy.revision == source.Revision()) return copy;

        const Image& image = source.Pixels();
        // A new copy needs every row, an existing one just those edited since. The end row is
        // exclusive: rows 8 to 20 make a strip 12 high that starts at row 8.
        const auto [top, bottom] = copy.texture ? source.EditedRows() : std::pair(0, image.height);
        if (!copy.texture) {
            copy.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, image.width, image.height));
            SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
        }
        const SDL_Rect rows{0, top, image.width, bottom - top};
        SDL_UpdateTexture(copy.texture.get(), &rows, &image.At(0, top),
                          image.width * static_cast<int>(sizeof(Rgba)));
        // A picture made in memory changes row by row, so only an asset, which comes whole, is judged.
        copy.opaque = !source.Path().empty() &&
                      std::ranges::all_of(image.pixels, [](const Rgba& pixel) { return pixel.a == 255; });
        copy.source = source;
        copy.revision = source.Revision();
        source.NoteCopied();
        return copy;
    }

    /// An asset's revision changes only when it is unloaded or wanted at another density.
    void DropStaleCopies() {
        // The map is keyed by address, which a new texture may reuse, so the copy of a vanished
        // one must not linger. A changed asset loses its copy too and gets a new one at its
        // present size, while a picture made in memory keeps its copy and has its edited rows
        // updated.
        std::erase_if(copies_, [](const auto& entry) {
            const Texture* source = entry.second.source.Get();
            return !source || (!source->Path().empty() && source->Revision() != entry.second.revision);
        });
    }

    SdlOwned<SDL_Renderer> renderer_;
    std::unordered_map<const Texture*, Copy> copies_;
    std::vector<int> indices_;
};

class SoftwarePresenter : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : window_(window) {}

    void Present(const DrawList& list) override {
        Rasterize(list, image_);
        const SdlOwned<SDL_Surface> frame = SurfaceOver(image_);
        // The frame replaces what the window showed; with blending on, its alpha would mix it with
        // the previous frame.
        SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        // The surface is asked for on every frame because SDL makes the old one invalid when the
        // window is resized.
        SDL_BlitSurface(frame.get(), nullptr, SDL_GetWindowSurface(window_), nullptr);
        SDL_UpdateWindowSurface(window_);
    }

private:
    SDL_Window* window_;
    Image image_;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Window* window) {
    SdlOwned<SDL_Renderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    // The flags the renderer reports decide, not the ones that were asked for. A renderer that
    // fails the test is destroyed on return, before the first Present asks for the window's
    // surface, as SDL does not let a window use both.
    if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
        (info.flags & SDL_RENDERER_ACCELERATED)) {
        return std::make_unique<DevicePresenter>(renderer.release());
    }
    // The library's own software drawing neither filters nor joins quads cleanly.
    Log::Info("Drawing without a graphics device");
    // Keeps SDL from putting a renderer of its own behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace lumaloo
