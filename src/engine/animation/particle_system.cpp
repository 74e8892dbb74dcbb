/*
 * Draws particles without storing them. Play sets the clock and a seed, and OnFrame only moves the
 * clock on. Draw works out from the time which particle numbers can be alive, and DrawParticle
 * derives everything about one from its number, its age and the seed. A particle therefore gets
 * the same random draws in every frame.
 */
#include "engine/animation/particle_system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {

void ParticleSystem::Bind(Binder& bind) {
    std::string spriteName;
    bind.Value("sprite", spriteName);
    sprite = &Atlases::Instance().Frame(spriteName);
    bind.Value("count", count);
    bind.Value("delay", delaySeconds);
    bind.Value("duration", durationSeconds);
    bind.Value("loop", loop);
    bind.Value("life", lifeSeconds);
    bind.Value("area", area);
    bind.Value("radius", radius);
    bind.Value("angle", angle);
    bind.Value("speed", speed);
    bind.Value("gravity", gravity);
    bind.Value("drag", drag);
    bind.Value("startScale", scale);
    bind.Value("aspect", stretch);
    bind.Value("scaleOverLife", scaleOverLife);
    bind.Value("widthOverLife", widthOverLife);
    bind.Value("alphaOverLife", alphaOverLife);
    bind.Value("startRotation", rotation);
    bind.Value("spin", spin);
    bind.Value("facesOutward", facesOutward);
    bind.Choice("blend", blend, {{"normal", Blend::Normal}, {"add", Blend::Add}});
    bind.Value("realTime", realTime);
    if (std::vector<std::string> words; bind.Value("colors", words) && !words.empty()) {
        colors.clear();
        for (const std::string& word : words) ParseValue(word, colors.emplace_back());
    }
    // Without a duration all particles start at once, and Draw has no interval from which to
    // number later ones.
    if (loop && durationSeconds <= 0) throw std::invalid_argument("particles that loop need a duration");
}

void ParticleSystem::Play() {
    // The delay is negative time, in which Draw shows nothing.
    elapsedSeconds_ = -delaySeconds;
    // The low 32 bits stay free for the particle's number, which DrawParticle adds.
    seed_ = static_cast<uint64_t>(CosmeticRandom::Instance().Range(0, INT32_MAX)) << 32;
    playing_ = true;
    ResumeFrames();
}

void ParticleSystem::OnFrame(float deltaSeconds) {
    elapsedSeconds_ += realTime ? Clock::Instance().RealDeltaSeconds() : deltaSeconds;
    // A particle born at the very end may live for lifeSeconds.y more.
    if (!loop && elapsedSeconds_ > durationSeconds + lifeSeconds.y) playing_ = false;
    if (!playing_) PauseFrames();
}

void ParticleSystem::Draw(Canvas& canvas) {
    if (!playing_ || !sprite || count <= 0 || elapsedSeconds_ < 0) return;
    // Births are evenly spaced: 8 particles in 2 seconds come every 0.25. A duration of 0 gives 0,
    // a burst in which all have the same age.
    const double interval = static_cast<double>(durationSeconds) / count;
    int64_t oldest = 0;
    int64_t newest = count - 1;
    if (interval > 0) {
        // Skips those past the longest life. In a loop with an interval of 0.25 and lives up to 1
        // second, second 3 draws numbers 8 to 12.
        oldest = std::max<int64_t>(0, static_cast<int64_t>((elapsedSeconds_ - lifeSeconds.y) / interval));
        newest = std::min(loop ? INT64_MAX : newest, static_cast<int64_t>(elapsedSeconds_ / interval));
    }
    for (int64_t number = oldest; number <= newest; ++number) {
        DrawParticle(canvas, number,
                     static_cast<float>(elapsedSeconds_ - static_cast<double>(number) * interval));
    }
}

void ParticleSystem::DrawParticle(Canvas& canvas, int64_t number, float ageSeconds) const {
    // All draws come from this one sequence in the order below, so adding or moving one changes
    // those after it.
    RandomSequence chance(seed_ + number);
    const auto pick = [&](Between range) { return chance.Range(range.x, range.y); };
    const float life = ageSeconds / pick(lifeSeconds);
    // Written this way round, it also rejects the NaN of age 0 over life 0.
    if (!(life < 1)) return;

    // In a burst every particle has its own share of the angles, so that it is never lopsided.
    const int shares = durationSeconds > 0 ? 1 : count;
    // In a burst of 4 over 0 to 360 degrees, particle 2 heads between 180 and 270. Outside a burst
    // there is one share, the whole range.
    const float heading =
        Lerp(angle.x, angle.y, (static_cast<float>(number % shares) + chance.Value()) / shares);
    // Drag wears the speed down exponentially, so the distance has a limit: with a drag of 2, this
    // stays below half a second's flight.
    const float flownSeconds = drag > 0 ? (1 - std::exp(-drag * ageSeconds)) / drag : ageSeconds;
    Vec2 centre = area * Vec2{chance.Value() - 0.5f, chance.Value() - 0.5f};
    centre += Direction(heading) * pick(radius);
    centre += Direction(heading) * (pick(speed) * flownSeconds);
    centre.y -= gravity * ageSeconds * ageSeconds / 2;

    float degrees = pick(rotation) + (facesOutward ? heading : 0);
    degrees += pick(spin) * ageSeconds;
    const Vec2 right = Direction(degrees);
    const Affine place{right, {-right.y, right.x}, centre};
    const Vec2 size =
        sprite->size * stretch * Vec2(widthOverLife(life), 1) * (pick(scale) * scaleOverLife(life));
    const Rect rect = Rect::Around({0, 0}, size);
    // The bounds are those of the turned rectangle, and the corners are worked out only when Begin
    // accepts them.
    if (!canvas.Begin(*sprite->texture, place.Bounds(rect), blend)) return;

    Canvas::Corners corners = Canvas::CornersOf(rect);
    for (Vec2& corner : corners) corner = place.Point(corner);
    Color color = chance.Pick(colors);
    color.a *= alphaOverLife(life);
    canvas.Quad(corners, Canvas::CornersOf(sprite->uv), color);
}

}  // namespace lumaloo
