#pragma once

#include "engine/animation/curve.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {

/// Moves one property of its object between two values. A tween plays while it is enabled and disables
/// itself at its end, so one in a template plays at once unless it says enabled="false".
class Tween : public Component {
public:
    /// Both go on from where the tween stands.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Forwards from the beginning, after its delay.
    void Restart();
    /// Back to where the current direction starts, without playing.
    void ResetToBeginning();
    /// Stops and jumps to a progress from 0 to 1.
    void JumpTo(float progress);
    bool Playing() const { return Enabled(); }
    float Progress() const { return Wrapped(progress_, wrap); }

    void Bind(Binder& bind) override;

    float durationSeconds = 1;
    float delaySeconds = 0;
    Curve curve;
    Wrap wrap = Wrap::Once;
    /// Goes on while the time scale is 0.
    bool realTime = false;
    /// Restarts each time that its object is shown: an entrance.
    bool replays = false;
    Signal<> onFinished;

protected:
    /// Sets the property, given the curve's value.
    virtual void Apply(float factor) = 0;

private:
    void OnShown() override;
    void OnFirstFrame() override { Sample(); }
    void OnFrame(float deltaSeconds) override;
    void Play(float direction);
    void Sample() { Apply(curve(Progress())); }

    float progress_ = 0;
    float direction_ = 1;
    float waitedSeconds_ = 0;
};

template <class Value>
class TweenBetween : public Tween {
public:
    /// Restarts with new ends and no listeners but those connected afterwards.
    void Begin(Value start, Value end, float seconds) {
        from = start;
        to = end;
        durationSeconds = seconds;
        onFinished.Clear();
        Restart();
    }

    void Bind(Binder& bind) override {
        Tween::Bind(bind);
        bind.Value("from", from);
        bind.Value("to", to);
    }

    Value from;
    Value to;

protected:
    explicit TweenBetween(Value neutral) : from(neutral), to(neutral) {}
    Value At(float factor) const { return Lerp(from, to, factor); }
};

class TweenPosition : public TweenBetween<Vec2> {
public:
    TweenPosition() : TweenBetween({0, 0}) {}

    /// The two ends are in world space, not in the parent's.
    bool worldSpace = false;

private:
    void Apply(float factor) override {
        if (worldSpace) return Object().SetWorldPosition(At(factor));
        Object().position = At(factor);
    }
};

class TweenScale : public TweenBetween<Vec2> {
public:
    TweenScale() : TweenBetween({1, 1}) {}

private:
    void Apply(float factor) override { Object().scale = At(factor); }
};

/// In degrees, counter-clockwise.
class TweenRotation : public TweenBetween<float> {
public:
    TweenRotation() : TweenBetween(0) {}

private:
    void Apply(float factor) override { Object().rotation = At(factor); }
};

/// Fades the object and everything below it.
class TweenAlpha : public TweenBetween<float> {
public:
    TweenAlpha() : TweenBetween(1) {}

private:
    void Apply(float factor) override { Object().tint.a = At(factor); }
};

class TweenColor : public TweenBetween<Color> {
public:
    TweenColor() : TweenBetween(Color()) {}

private:
    void Apply(float factor) override { Object().tint = At(factor); }
};

}  // namespace lumaloo
