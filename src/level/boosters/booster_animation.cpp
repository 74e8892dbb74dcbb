/*
 * Plays a booster's effect on a pooled widget: the tweens and the particle start at once, and the
 * level's timeline later plays the sound and returns the widget.
 */
#include "level/boosters/booster_animation.hpp"

#include "foundation/audio/sound_effect.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/timing/timeline.hpp"
#include "ui/templates/templates.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {

void EquipUseEffect::Bind(Binder& bind) {
    bind.Value("effectDuration", effectDuration);
    bind.Value("destroyDuration", destroyDuration);
    bind.Value("strikeSound", sound_);
    if (bind.Value("particle", particle)) Template::Load(particle);
}

void EquipUseEffect::PlayEffect(std::string poolName) {
    poolName_ = std::move(poolName);
    for (Tween* tween : Object().AllInChildren<Tween>()) tween->Restart();
    if (!particle.empty()) particleInst = Template::Load(particle).Instantiate(Object());
    EventDelayManger& timeline = EventDelayManger::Instance();
    // Both events have this widget as their owner, so they are dropped if it is destroyed first.
    timeline.CreateEvent(*this, [this] { SoundEffect::Instance().PlaySound(sound_); }, effectDuration);
    timeline.CreateEvent(*this, [this] { Finish(); }, destroyDuration);
}

void EquipUseEffect::Finish() {
    // The particle is a child of the pooled widget and would otherwise go back to the pool with
    // it.
    if (particleInst) particleInst->Destroy();
    WidgetBufferManager::Instance().DestroyWidgetObj(poolName_, Object());
}

}  // namespace lumaloo
