#pragma once

#include "foundation/effects/effect_base.hpp"

namespace lumaloo {

class ObjectPool;

/// An effect that shows a template of assets/EffectParticle/, timed by the board's timeline. Make it
/// with `std::make_shared`.
class EffectParticle : public EffectBase {
public:
    EffectParticle(SceneObject* owner, std::string effectName, std::string libName = "");

    bool LoadResource() override;
    /// Without a template it reports its end at once and gives false.
    bool Play(SceneObject& target) override;
    void SetVisible(bool visible) override;
    Effect Duplicate() const override;
    void Destroy() override;

private:
    void Play0();
    void Travel(SceneObject& shown) const;
    void ReportEnd(float seconds);
    std::shared_ptr<EffectParticle> Shared() {
        return std::static_pointer_cast<EffectParticle>(shared_from_this());
    }

    Ref<ObjectPool> m_EffectLib;
};

}  // namespace lumaloo
