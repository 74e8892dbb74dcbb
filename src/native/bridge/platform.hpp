#pragma once

namespace lumaloo {

/// What the game takes itself to be running on: the setting "platform.case".
enum class Platform { Android, Editor, Other };

Platform CurrentPlatform();

inline bool OnAndroid() {
    return CurrentPlatform() == Platform::Android;
}
inline bool InEditor() {
    return CurrentPlatform() == Platform::Editor;
}

}  // namespace lumaloo
