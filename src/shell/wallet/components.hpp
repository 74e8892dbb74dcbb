#pragma once

namespace lumaloo {

/// The wallet's and the profile's pages, with their sub-panels.
void RegisterWalletComponents();

}  // namespace lumaloo
