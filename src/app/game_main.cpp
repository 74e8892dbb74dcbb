#include <csignal>
#include <cstdlib>

#include <fmt/core.h>

#include "app/game.hpp"
#include "app/launch_options.hpp"
#include "device/desktop/desktop.hpp"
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
    Window window("Lumaloo", options.size);
    window.SetIcon(Texture::Load("Texture/app_icon")->Pixels());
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
