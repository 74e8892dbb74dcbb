#pragma once

namespace lumaloo {

/// Makes the components of the screen around the board known to templates.
void RegisterHudComponents();

}  // namespace lumaloo
