#include "native/bridge/platform.hpp"

#include "engine/files/settings.hpp"

namespace lumaloo {

Platform CurrentPlatform() {
    return Settings::Instance().Choice<Platform>("platform.case", {"android", "editor", "other"});
}

}  // namespace lumaloo
