#pragma once

#include "engine/scene/binder.hpp"

namespace lumaloo {

/// Orders its object by a render queue number: below 3000 it lies behind its neighbours, above in front.
class RenderQueueKit : public Component {
public:
    static constexpr int kWidgetQueue = 3000;

    void Bind(Binder& bind) override { bind.Value("queue", queue); }

    int queue = 2850;

private:
    void OnEnable() override { Apply(); }
    void OnFrame(float /*deltaSeconds*/) override {
        if (queue != lastQueue_) Apply();
    }
    void Apply() {
        lastQueue_ = queue;
        Object().depth = queue - kWidgetQueue;
    }

    int lastQueue_ = 0;
};

}  // namespace lumaloo
