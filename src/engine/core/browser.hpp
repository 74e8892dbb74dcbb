#pragma once

#include <string>

#include "engine/core/world.hpp"

namespace lumaloo {

/// The way to the system's web browser.
class Browser : public Service<Browser> {
public:
    static void OpenURL(const std::string& url) { Instance().onOpen.Emit(url); }

    /// Whatever hosts the game listens here. The address may have come from a server, so a listener
    /// that hands it to the desktop lets only http and https through.
    Signal<const std::string&> onOpen;
};

}  // namespace lumaloo
