/*
 * Plays one effect as a chain of timeline events: an optional delay, the showing of a pooled
 * object, the report of the end, and the removal of the object. `LoadResource` has to find a pool
 * before `Play` can succeed. Each queued event holds a shared pointer to the effect, which keeps
 * it alive until the last of them has run.
 */
#include "foundation/effects/effect_particle.hpp"

#include "engine/core/log.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/effects/tween_handler.hpp"
#include "foundation/timing/timeline.hpp"

namespace lumaloo {

EffectParticle::EffectParticle(SceneObject* owner, std::string effectName, std::string libName) {
    m_EffectType = BattleEffectType::E_BATTLE_EFFECT_TYPE_PARTICLE;
    m_EffectOwner = owner;
    m_EffectName = std::move(effectName);
    m_LibName = std::move(libName);
}

bool EffectParticle::LoadResource() {
    if (!m_EffectLib) m_EffectLib = EffectManager::Instance().CreateGameObjectLib(m_EffectName);
    return true;
}

bool EffectParticle::Play(SceneObject& target) {
    m_TargetObject = target;
    if (!m_EffectLib) {
        Log::Error("Can't play effect! {}", m_EffectName);
        // Whoever waits for `EffectEnd` is told even though nothing was shown.
        ReportEnd(0);
        return false;
    }
    if (delayStartTime <= 0) {
        Play0();
    } else {
        EventDelayManger::Instance().CreateEvent([self = Shared()] { self->Play0(); }, delayStartTime);
        state = EffectState::DelayStart;
    }
    return true;
}

void EffectParticle::Play0() {
    state = EffectState::Effecting;
    EventDelayManger& timeline = EventDelayManger::Instance();
    // The end and the removal are separate events, both counted from now. With a duration of 0.5
    // and a removal time of 0.8, the end is reported while the object stays 0.3 longer.
    timeline.CreateEvent([self = Shared()] { self->ReportEnd(self->durationTime); }, durationTime);
    // With nowhere to show, it still ends on time: the board may be waiting for that.
    if (!m_StartPos) return;

    const Ref<SceneObject> shown = EffectManager::Instance().Show(*m_EffectLib, *m_StartPos);
    m_EffectObj = shown;
    if (m_MoveSpeed && m_EndPos) Travel(*shown);
    // The event keeps its own handle, because `Destroy` or another play may have changed
    // `m_EffectObj` by then, and this object must still go back to its pool.
    const auto remove = [self = Shared(), shown] {
        if (self->m_EffectObj == shown) self->m_EffectObj = nullptr;
        if (shown) EffectManager::Instance().Remove(*shown);
    };
    timeline.CreateEvent(remove, delaydestroyTime);
}

void EffectParticle::Travel(SceneObject& shown) const {
    const Vec2 start = m_StartPos->WorldPosition();
    // The trip takes `durationTime`, so it arrives as the end is reported; `m_MoveSpeed` only
    // decides whether there is a trip.
    TweenHandler::PlayToPos(shown, start, m_EndPos->WorldPosition(), durationTime, true);
    const Vec2 up = m_DirectionPoint - start;
    // Turns the object's upper side towards `m_DirectionPoint`, a world position. A point straight
    // above gives 0, one to the right gives -90. A point equal to the start has no direction, so
    // the angle stays.
    if (up != Vec2(0, 0)) shown.rotation = Degrees(std::atan2(-up.x, up.y));
}

void EffectParticle::ReportEnd(float seconds) {
    if (!EffectEnd) return;
    state = EffectState::End;
    // A copy, because the handler may replace itself.
    const Handler handler = EffectEnd;
    handler(*this, m_TargetObject.Get(), seconds);
}

void EffectParticle::SetVisible(bool visible) {
    if (m_EffectObj) m_EffectObj->SetActive(visible);
}

Effect EffectParticle::Duplicate() const {
    // The copy takes over the timings and the pool handle, but gets shared ownership of its own.
    return std::make_shared<EffectParticle>(*this);
}

// The object goes back to its pool when its time is up.
void EffectParticle::Destroy() {
    SetVisible(false);
    // Without the handle, a later `SetVisible` cannot bring the object back.
    m_EffectObj = nullptr;
}

}  // namespace lumaloo
