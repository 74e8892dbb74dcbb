#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/draw/scene_view.hpp"
#include "engine/window/input_event.hpp"
#include "engine/window/presenter.hpp"
#include "engine/window/turn.hpp"

union SDL_Event;

namespace lumaloo {

/// The resizable window of the current world, and its main loop. It must go before the world does.
class Window : public Tracked {
public:
    /// Without a size, it is as tall as suits the display. Throws when no window can be opened.
    Window(const std::string& title, std::optional<Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Image& icon);
    /// While on, the system's input method may compose text.
    void SetTextInput(bool on);

    /// Runs frames until the world quits or the window is closed, and gives the exit status. While the
    /// window is hidden or minimised it draws nothing, and the world steps a few times a second if the
    /// scene runs in the background, or else stands still.
    int Run();
    /// Takes the player's input, steps the world and draws it. False when the picture was the same as
    /// before, or the window is hidden, and so was not drawn.
    bool RunFrame(float seconds);

    Signal<InputEvent> onInput;

private:
    bool RunTurn(const Turn& turn);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKey(int key, bool repeated);
    void Resize();
    Vec2 ToPixels(int x, int y) const { return Vec2(x, y) * pixelsPerPoint_; }
    bool DrawIfChanged();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    SceneView view_;
    DrawList shown_;
    DrawList next_;
    float pixelsPerPoint_ = 1;
    bool hidden_ = false;
    bool damaged_ = true;
};

}  // namespace lumaloo
