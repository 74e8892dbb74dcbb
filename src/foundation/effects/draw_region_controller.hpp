#pragma once

#include <functional>

#include "engine/core/signal.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

enum class ShowType { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// Uncovers the sprite of its object from the top edge downwards.
class UIDrawRegionController : public Component {
public:
    void Play();

    /// Callbacks for the end of a reveal. Each lasts as long as its owner, or for one reveal.
    void SetOnFinished(const Tracked& owner, std::function<void()> callback, bool oneShot = false);
    void AddOnFinished(const Tracked& owner, std::function<void()> callback, bool oneShot = false);
    void RemoveOnFinished(const Tracked& owner) { onFinished.Disconnect(owner); }

    /// Every type is shown as TopToBottom.
    ShowType showType = ShowType::TopToBottom;
    /// In seconds.
    float duration = 0;

private:
    void OnFrame(float deltaSeconds) override;
    void OnDisable() override;
    void Reveal(float fraction);

    Signal<> onFinished;
    bool mStart = false;
    float mStartTime = 0;
};

}  // namespace lumaloo
