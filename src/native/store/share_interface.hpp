#pragma once

#include "engine/scene/scene.hpp"

namespace lumaloo {

/// Where a store platform's own sharing would be asked for. None of the platforms has any.
class ShareInterface : public SoleComponent<ShareInterface> {
public:
    void OnReTryGiftShare(SceneObject& /*source*/) {}
    void OnReTryPowerShare(SceneObject& /*source*/) {}
    void ShareWeiChatDirectly(int /*share_type*/) {}
};

}  // namespace lumaloo
