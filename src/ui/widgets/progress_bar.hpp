#pragma once

#include "engine/core/signal.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

/// A value from 0 to 1, shown by the sprite bound as `filling` (in the way that its `fill` says), with
/// an optional `thumb` that rides on the end of the filled part.
class ProgressBar : public Component {
public:
    float Value() const { return value_; }
    void SetValue(float value);

    void Bind(Binder& bind) override;

    Signal<float> onChange;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue() const;

    float value_ = 0;
    Ref<Sprite> filling_;
    Ref<SceneObject> thumb_;
};

}  // namespace lumaloo
