/*
 * Both ways to play set the start and the travel flag first, then hand over to the virtual Play.
 */
#include "foundation/effects/effect_base.hpp"

namespace lumaloo {

bool EffectBase::PlayAt(SceneObject& target) {
    StartPos(target);
    MoveSpeed(false);
    return Play(target);
}

bool EffectBase::PlayBetween(SceneObject& start, SceneObject& end, SceneObject& target) {
    StartPos(start);
    EndPos(end);
    DirectionPoint(end.WorldPosition());
    MoveSpeed(true);
    return Play(target);
}

}  // namespace lumaloo
