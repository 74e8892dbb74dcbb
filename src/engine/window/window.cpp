/*
 * Owns the game's window and runs its main loop. Each turn handles the waiting events, steps the
 * world and, if the window is in view, draws and presents the frame when it differs from the one
 * shown. Events become InputEvents sent through onInput, with positions in pixels, while window
 * events keep hidden_, damaged_ and the screen's size up to date. Run paces the turns by the
 * clock, and RunFrame does a single turn of a given length.
 */
#include "engine/window/window.hpp"

#include <chrono>
#include <thread>

#include "engine/draw/screen.hpp"
#include "engine/draw/sdl_handles.hpp"
#include "engine/files/preferences.hpp"

namespace lumaloo {
namespace {

using Kind = InputEvent::Kind;
using Duration = std::chrono::duration<float>;

// The pace of turns that present nothing, and so have no display to wait for.
constexpr Duration kRestingFrame{1.0f / 60};
/// A hidden window draws nothing, and takes its turns about four times a second.
constexpr int kHiddenWaitMilliseconds = 250;

Vec2 DefaultSize() {
    // These values stand in if the display cannot be asked.
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Shrinks the design size to fit nine tenths of the usable height, and never enlarges it. With
    // 1000 usable points and a design 1200 high, the scale would be 900 / 1200 = 0.75.
    return Scene::kDesignSize * std::min(1.0f, static_cast<float>(usable.h) * 0.9f / Scene::kDesignSize.y);
}

Duration DisplayFrame(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // A little short, so that the display's own beat leads where there is one.
    return mode.refresh_rate > 0 ? Duration(0.95f / static_cast<float>(mode.refresh_rate)) : kRestingFrame;
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> size) {
    // Hints are read when the video system or the window is set up, so they come first.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // With no display the library quietly picks a driver that shows nothing.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
            !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            throw std::runtime_error("cannot open a window: there is no display");
        }
        const Vec2 points = size.value_or(DefaultSize());
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(points.x), static_cast<int>(points.y),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    }
    // Reached with a null window both when video fails to start and when the window cannot be
    // made.
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 240, 400);
    // The window was created hidden, and is shown once there is something to draw into it.
    presenter_ = Presenter::For(window_);
    SDL_ShowWindow(window_);
    SetTextInput(false);
    Resize();
}

Window::~Window() {
    // The renderer belongs to the window and must go first. Left to the member's own destructor,
    // it would go after the window and the video system.
    presenter_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Image& icon) {
    // SDL makes its own copy of the icon, so the temporary surface may go at the end of this
    // statement.
    SDL_SetWindowIcon(window_, SurfaceOver(icon).get());
}

void Window::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

int Window::Run() {
    const World& world = World::Current();
    const Duration displayFrame = DisplayFrame(window_);
    auto previous = std::chrono::steady_clock::now();
    while (!world.ExitStatus()) {
        // Given no event to fill, the wait leaves what arrives in the queue for RunTurn to poll.
        // An event ends the wait early.
        if (hidden_) SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
        const auto start = std::chrono::steady_clock::now();
        const float seconds = Duration(start - std::exchange(previous, start)).count();
        const bool drawn = RunTurn(PlanTurn(seconds, hidden_, Scene::Instance().runInBackground));
        // Sleeps for what is left of the frame: 5 milliseconds of work in a 15.8 one leave 10.8.
        // When presenting has already waited for the display the rest is negative, and sleep_for
        // returns at once.
        std::this_thread::sleep_for((drawn ? displayFrame : kRestingFrame) -
                                    (std::chrono::steady_clock::now() - start));
    }
    return *world.ExitStatus();
}

bool Window::RunFrame(float seconds) {
    // One step and a draw, with the time taken as given and not capped as PlanTurn would.
    return RunTurn({.stepSeconds = seconds});
}

bool Window::RunTurn(const Turn& turn) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // A hidden game may be ended at any moment, and where its time stands still nothing would ever fall
    // due to be saved.
    if (hidden_) Preferences::Instance().Save();
    World& world = World::Current();
    // The exit status is looked at before each step, so a world that quits in one of several steps
    // takes no more.
    for (int step = 0; step < turn.steps && !world.ExitStatus(); ++step) world.Step(turn.stepSeconds);
    // The events above may have hidden the window after the turn was planned, so hidden_ is tested
    // again.
    return turn.draws && !hidden_ && DrawIfChanged();
}

bool Window::DrawIfChanged() {
    view_.Refresh();
    view_.Draw(next_);
    // The exchange stands first so that the mark is cleared on every call. A damaged window is
    // presented again even if the picture is the same.
    if (!std::exchange(damaged_, false) && next_.SamePictureAs(shown_)) return false;
    // The list just shown is kept for the next comparison, and the older one becomes the next to
    // draw into.
    std::swap(shown_, next_);
    presenter_->Present(shown_);
    return true;
}

// Touches arrive as mouse events too, so one path serves both.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: World::Current().Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, event.key.repeat != 0); break;
        case SDL_TEXTINPUT: onInput.Emit({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_MOUSEMOTION:
            onInput.Emit({Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            onInput.Emit({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                          ToPixels(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL:
            onInput.Emit(
                {Kind::Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) Resize();
    if (kind == SDL_WINDOWEVENT_EXPOSED) damaged_ = true;
    // The flags are read after every window event, so hiding, minimising and restoring need no
    // cases of their own.
    hidden_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    Scene::Instance().SetInBackground(hidden_);
}

void Window::HandleKey(int key, bool repeated) {
    // Holding the key down goes back once, whereas backspace and enter below repeat.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !repeated) onInput.Emit({Kind::Back});
    if (key == SDLK_BACKSPACE) onInput.Emit({Kind::Backspace});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) onInput.Emit({Kind::Enter});
}

void Window::Resize() {
    int pointsWide = 0, width = 0, height = 0;
    SDL_GetWindowSize(window_, &pointsWide, nullptr);
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    // A window 800 points and 1600 pixels wide gives 2. The lower bound of 1 avoids dividing by
    // zero.
    pixelsPerPoint_ = static_cast<float>(width) / static_cast<float>(std::max(pointsWide, 1));
    Screen::Instance().SetPixelSize(width, height);
}

}  // namespace lumaloo
