#pragma once

#include <memory>

#include "engine/draw/draw_list.hpp"

struct SDL_Window;

namespace lumaloo {

/// Puts a frame into a window.
class Presenter {
public:
    /// On the graphics device when there is one, else with the rasterizer.
    static std::unique_ptr<Presenter> For(SDL_Window* window);

    virtual ~Presenter() = default;
    virtual void Present(const DrawList& list) = 0;
};

}  // namespace lumaloo
