#pragma once

namespace lumaloo {

/// Lets the server's answers reach the login screen and the update panel.
void WireLogin();

}  // namespace lumaloo
