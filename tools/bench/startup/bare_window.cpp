// The least that a program can do to show a frame: the yardstick of the start-up benchmark. With an
// argument it paints through a renderer, and without one straight onto the window, which is quicker.
#include <SDL.h>

int main(int argc, char**) {
    const bool throughRenderer = argc > 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = throughRenderer ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    for (SDL_Event event{}; event.type != SDL_QUIT; SDL_WaitEvent(&event)) {
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        } else {
            SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xffffffff);
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_Quit();
}
