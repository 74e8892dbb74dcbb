#include <cstdlib>

#include <SDL.h>

#include "device/desktop/desktop.hpp"
#include "engine/core/text.hpp"
#include "engine/files/files.hpp"

namespace lumaloo {
namespace {

std::string Environment(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : std::move(fallback);
}

class SystemDesktop : public Desktop {
public:
    std::string Clipboard() override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    bool SetClipboard(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }

    // The folder's name depends on the user's language, and is kept in a file of shell assignments.
    std::string PicturesFolder() override {
        constexpr std::string_view kAssignment = "XDG_PICTURES_DIR=";
        const std::string home = Environment("HOME", World::Current().Options().dataDir);
        const std::string folders =
            ReadFile(Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs").value_or("");
        for (const std::string_view line : Split(folders, '\n')) {
            if (!line.starts_with(kAssignment)) continue;
            return ReplaceAll(ReplaceAll(Trim(line.substr(kAssignment.size())), "\"", ""), "$HOME", home);
        }
        return home + "/Pictures";
    }

private:
    // The address is one argument of the desktop's opener; no shell parses it.
    bool OpenInBrowser(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

}  // namespace

std::unique_ptr<Desktop> OpenSystemDesktop() {
    return std::make_unique<SystemDesktop>();
}

}  // namespace lumaloo
