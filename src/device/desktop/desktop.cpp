/*
 * Picks the desktop in use, checks web addresses before any desktop opens them, and implements the
 * pretend one, which merely records what it is given.
 */
#include "device/desktop/desktop.hpp"

#include <algorithm>

namespace lumaloo {

Desktop& Desktop::Current() {
    Desktop* provided = Provided<Desktop>::Find();
    return provided ? *provided : PretendDesktop::Instance();
}

bool Desktop::Browse(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    // Refuses spaces and control characters. As signed values, the bytes of Chinese letters would
    // be negative and refused too.
    const bool oneWord = std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
    return web && oneWord && OpenInBrowser(url);
}

bool PretendDesktop::SetClipboard(const std::string& text) {
    clipboard = text;
    return true;
}

std::string PretendDesktop::PicturesFolder() {
    return World::Current().Options().dataDir + "/phone/pictures";
}

bool PretendDesktop::OpenInBrowser(const std::string& url) {
    openedPages.push_back(url);
    return true;
}

}  // namespace lumaloo
