/*
 * Attaches a component that runs two separate timers on its object, one for the hit and one for
 * the destruction, both counted from AddComponent.
 */
#include "foundation/effects/destroy_particle.hpp"

#include "engine/routines/wait.hpp"

namespace lumaloo {
namespace {

constexpr double kSecondsPerMillisecond = 0.001;

}  // namespace

DestroyParticle& DestroyParticle::AddComponent(SceneObject& object, int hitMilliseconds,
                                               int destroyMilliseconds) {
    auto& life = object.Add<DestroyParticle>();
    life.m_OnhitTime = hitMilliseconds;
    life.m_DestroyTime = destroyMilliseconds;
    life.StartRoutine(life.ReportHit());
    life.Invoke(life.m_DestroyTime * kSecondsPerMillisecond, [&object] { object.Destroy(); });
    return life;
}

Task<> DestroyParticle::ReportHit() {
    co_await Seconds(m_OnhitTime * kSecondsPerMillisecond);
    // Read only after the wait, so the caller can still set the delegate on the component that
    // AddComponent returned.
    if (skillOnhitDelegate) skillOnhitDelegate(Object());
}

void DestroyParticle::OnDestroy() {
    if (particleCompleteDelegate) particleCompleteDelegate(Object());
}

}  // namespace lumaloo
