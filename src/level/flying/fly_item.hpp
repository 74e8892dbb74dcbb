#pragma once

#include <string>

#include "engine/routines/task.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

/// An icon that flies from the board to the display that counts it.
class UIFlyItem : public Tracked {
public:
    /// Both places are in world space. The template is a pooled widget.
    UIFlyItem(Vec2 start, Vec2 target, std::string spriteName, std::string prefabName);
    virtual ~UIFlyItem() = default;

    /// Takes off under the parent. With the zero vector for its target it never flies, and never arrives.
    void Play(SceneObject& parent);
    bool Flying() const { return flying_; }
    /// Gives the widget back to its pool.
    void Land();

protected:
    virtual void Play0();
    /// The reaction to the arrival.
    virtual void PlayCompleted0();

private:
    Task<> PlayCompleted();

    Vec2 m_objWordPos;
    Vec2 m_targetIconWorldPos;
    std::string m_spriteName;
    std::string m_prefabName;
    Ref<SceneObject> obj;
    bool flying_ = false;
};

}  // namespace lumaloo
