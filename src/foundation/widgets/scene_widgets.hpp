#pragma once

namespace lumaloo {

/// Lets templates name the components of this folder, and TimeEventObject.
void RegisterSceneWidgets();

}  // namespace lumaloo
