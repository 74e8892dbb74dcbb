#pragma once

namespace lumaloo {

/// Lets the login, the pages, the boxes and the board ask for advertisements.
void WireAds();

}  // namespace lumaloo
