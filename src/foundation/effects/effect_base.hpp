#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

enum class BattleEffectType { E_BATTLE_EFFECT_TYPE_SEQUENCE = 0, E_BATTLE_EFFECT_TYPE_PARTICLE = 1 };

enum class EffectState { None = 0, DelayStart = 1, Effecting = 2, End = 3 };

/// A timed effect. Every user plays a copy of its own, held by a shared pointer: what the copy has
/// scheduled shares it, so an effect plays out even when its user has gone.
class EffectBase : public std::enable_shared_from_this<EffectBase> {
public:
    /// The target is null when it has been destroyed since `Play`.
    using Handler = std::function<void(EffectBase& effect, SceneObject* target, float seconds)>;

    virtual ~EffectBase() = default;

    /// The effect appears beside this object, under the same parent.
    void StartPos(SceneObject& start) { m_StartPos = start; }
    void EndPos(SceneObject& end) { m_EndPos = end; }
    /// The world position that a travelling effect's top is turned to.
    void DirectionPoint(Vec2 point) { m_DirectionPoint = point; }
    /// Whether the effect travels from its start to its end.
    void MoveSpeed(bool travels) { m_MoveSpeed = travels; }

    /// Plays on the spot, on the object.
    bool PlayAt(SceneObject& target);
    /// Plays on the way from one object to another, and reports its end with the target.
    bool PlayBetween(SceneObject& start, SceneObject& end, SceneObject& target);

    virtual void OnEffectStart(EffectBase& /*effect*/) {}
    virtual void OnEffectEnd(EffectBase& /*effect*/, float /*totalSeconds*/) {}
    virtual void OnEffectUpdate(EffectBase& /*effect*/, float /*currentSeconds*/) {}
    virtual bool Init() { return false; }
    virtual bool LoadResource() { return false; }
    virtual bool Play(SceneObject& /*target*/) { return false; }
    virtual void Stop() {}
    virtual void SetVisible(bool /*visible*/) {}
    virtual std::shared_ptr<EffectBase> Duplicate() const { return nullptr; }
    virtual void Update() {}
    virtual void Destroy() {}

    BattleEffectType Type() const { return m_EffectType; }

    /// Seconds from the start to the reported end.
    float durationTime = 0;
    /// Seconds from the start until nothing of it is left.
    float delaydestroyTime = 0;
    /// Seconds from `Play` to the start.
    float delayStartTime = 0;

    /// No kind of effect raises these two yet.
    Handler EffectStart;
    Handler EffectUpdate;
    /// Called from the board's timeline; let it hold Refs, not pointers.
    Handler EffectEnd;
    EffectState state = EffectState::None;

protected:
    BattleEffectType m_EffectType = BattleEffectType::E_BATTLE_EFFECT_TYPE_SEQUENCE;
    Ref<SceneObject> m_EffectOwner;
    std::string m_EffectName;
    std::string m_LibName;
    Ref<SceneObject> m_TargetObject;
    /// What is on the screen now.
    Ref<SceneObject> m_EffectObj;
    Ref<SceneObject> m_StartPos;
    Ref<SceneObject> m_EndPos;
    Vec2 m_DirectionPoint{0, 0};
    bool m_MoveSpeed = false;
};

using Effect = std::shared_ptr<EffectBase>;

}  // namespace lumaloo
