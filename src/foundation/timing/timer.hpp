#pragma once

#include <functional>

#include "engine/scene/component.hpp"

namespace lumaloo {

/// A one-shot timer in game time, which calls back with its object.
class TimeEventObject : public Component {
public:
    using OnTimeFinished = std::function<void(SceneObject&)>;

    /// Replaces a call that is still pending.
    void SetOnTimeFinished(OnTimeFinished callback, float seconds);
    void SetOnTimeFinished(OnTimeFinished callback) { SetOnTimeFinished(std::move(callback), duration); }
    /// Makes the pending call now.
    void Callback();

    void Bind(Binder& bind) override;

    /// In seconds.
    float duration = 1;

private:
    OnTimeFinished callback_;
};

}  // namespace lumaloo
