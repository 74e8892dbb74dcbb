#pragma once

#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/draw/atlases.hpp"
#include "engine/draw/canvas.hpp"

namespace lumaloo {

/// A burst or stream of sprites in its object's space; it plays whenever it is enabled. Nothing is
/// simulated: a particle is a function of its number and its age, so one that is not drawn costs nothing.
class ParticleSystem : public Drawable {
public:
    /// Each particle draws its own value between the two. Written "least most", or as one number.
    using Between = Vec2;

    void Play();
    /// Takes every particle away at once.
    void Stop() { playing_ = false; }
    bool Playing() const { return playing_; }

    void Bind(Binder& bind) override;
    void Draw(Canvas& canvas) override;
    Rect Bounds(const Rect& /*objectRect*/) override { return {}; }

    const SpriteFrame* sprite = nullptr;
    /// This many are born, spread evenly over `durationSeconds`; with `loop`, again and again.
    int count = 8;
    float delaySeconds = 0;
    float durationSeconds = 0;
    bool loop = false;
    Between lifeSeconds{0.5f, 0.5f};

    /// They are born within this box, moved outwards by the radius, and fly at an angle in degrees.
    Vec2 area{0, 0};
    Between radius{0, 0};
    Between angle{0, 360};
    Between speed{0, 0};
    /// Units a second squared, downwards.
    float gravity = 0;
    /// How quickly the starting speed dies away, a second.
    float drag = 0;

    /// The sprite's scale, times the curves over the particle's life from 0 to 1.
    Between scale{1, 1};
    Vec2 stretch{1, 1};
    Curve scaleOverLife{{{0, 1}}};
    Curve widthOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};
    Between rotation{0, 0};
    /// Degrees a second.
    Between spin{0, 0};
    /// Turns the sprite's x axis along its starting direction.
    bool facesOutward = false;
    /// Each particle takes one of them.
    std::vector<Color> colors{Color()};
    Blend blend = Blend::Normal;
    bool realTime = false;

private:
    void OnEnable() override { Play(); }
    void OnFrame(float deltaSeconds) override;
    void DrawParticle(Canvas& canvas, int64_t number, float ageSeconds) const;

    double elapsedSeconds_ = 0;
    uint64_t seed_ = 0;
    bool playing_ = false;
};

}  // namespace lumaloo
