#include <csignal>
#include <cstdlib>

#include <fmt/core.h>

#include "app/game.hpp"
#include "app/launch_options.hpp"
#include "device/desktop/desktop.hpp"
#include "engine/draw/atlases.hpp"
#include "engine/draw/texture.hpp"
#include "engine/files/settings.hpp"
#include "engine/sound/mixer.hpp"
#include "engine/window/window.hpp"
#include "ui/input/input.hpp"

int main(int argc, char** argv) try {
    using namespace lumaloo;
    const LaunchOptions options = LaunchOptions::ParseOrExit(argc, argv, "Lumaloo, a match-3 game");
    std::signal(SIGPIPE, SIG_IGN);

    const World world(options.world);
    // Read first, so that bad settings end the program before a window flashes up.
    Settings::Instance();
    // Opening a window is slow, so the first frame's pictures are decoded meanwhile. A dense screen
    // wants others, which the second call sees to.
    const auto icon = Texture::Load("Texture/app_icon");
    const auto firstPictures = {icon, Texture::Load("Texture/login"), Texture::Load("Texture/logo"),
                                Atlases::Instance().TextureOf("kit").shared_from_this()};
    for (const auto& picture : firstPictures) picture->Prefetch();
    Window window("Lumaloo", options.size);
    for (const auto& picture : firstPictures) picture->Prefetch();
    window.SetIcon(icon->Pixels());
    Provided<SoundDevice>::Own(OpenMixer());
    Provided<Desktop>::Own(OpenSystemDesktop());

    Input& input = Input::Instance();
    window.onInput.Connect(input, [&](InputEvent event) { input.Post(std::move(event)); });
    input.onTypingChanged.Connect(window, [&](bool typing) { window.SetTextInput(typing); });

    StartGame();
    return window.Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "lumaloo: {}\n", error.what());
    return EXIT_FAILURE;
}
