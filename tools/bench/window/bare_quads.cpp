// The yardstick of the window benchmark: the least that a program can do to draw so many textured
// quads a frame, in so many draw calls, through the same kind of renderer as the game, blended and
// filtered as the game's are.
//
// bare_quads WIDTH HEIGHT QUADS CALLS SIDE FRAMES draws square quads of SIDE pixels, and prints the
// mean milliseconds of a frame and the most memory that it held, in KiB.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <sys/resource.h>

int main(int argc, char** argv) {
    if (argc != 7) return 2;
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const int quads = std::atoi(argv[3]), calls = std::max(1, std::atoi(argv[4]));
    const float side = static_cast<float>(std::atof(argv[5]));
    const int frames = std::atoi(argv[6]);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;

    // Two pictures in turn, so that each call binds another texture, as the game's calls do.
    constexpr int kSide = 1024;
    std::vector<Uint32> pixels(kSide * kSide);
    // Smooth, as art is, so that reading it costs what reading art does.
    for (int i = 0; i < kSide * kSide; ++i)
        pixels[i] = 0xff000000u | static_cast<Uint32>((i % kSide) / 4 << 8 | (i / kSide) / 4);
    std::vector<SDL_Texture*> textures;
    for (int call = 0; call < std::min(calls, 2); ++call) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The game's art is drawn scaled, and so filtered.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures.push_back(texture);
    }

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    double milliseconds = 0;
    // The first frames set the driver up; they are left out.
    constexpr int kWarming = 10;
    for (int frame = 0; frame < frames + kWarming; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
        SDL_RenderClear(renderer);
        for (int call = 0; call < calls; ++call) {
            vertices.clear();
            indices.clear();
            for (int quad = call; quad < quads; quad += calls) {
                const float x = static_cast<float>((quad * 37 + frame) % width);
                const float y = static_cast<float>((quad * 61) % height);
                const float u = static_cast<float>(quad % 16) / 16;
                const auto first = static_cast<int>(vertices.size());
                for (const auto& [dx, dy] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
                    vertices.push_back({{x + dx * side, y + dy * side},
                                        {255, 255, 255, 255},
                                        {u + dx * side / kSide, dy * side / kSide}});
                }
                for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
            }
            SDL_RenderGeometry(renderer, textures[call % textures.size()], vertices.data(),
                               static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        SDL_RenderPresent(renderer);
        if (frame >= kWarming)
            milliseconds +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.4f %ld\n", milliseconds / frames, usage.ru_maxrss);
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
