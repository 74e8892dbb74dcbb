/*
 * Samples a clip's tracks each frame and writes the values into scene objects. Play saves what it
 * is about to overwrite, and Stop writes that back. A clip that runs to its end drops the saved
 * values instead, so its last pose stays. While clip_ is null nothing plays, and OnFrame pauses
 * itself.
 */
#include "engine/animation/animation.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

Vec2 Read(const SceneObject& object, Clip::Property property) {
    switch (property) {
        case Clip::Property::Position: return object.position;
        case Clip::Property::Scale: return object.scale;
        case Clip::Property::Rotation: return Vec2(object.rotation);
        case Clip::Property::Alpha: break;
    }
    return Vec2(object.tint.a);
}

void Write(SceneObject* object, Clip::Property property, Vec2 value) {
    if (!object) return;
    switch (property) {
        case Clip::Property::Position: object->position = value; break;
        case Clip::Property::Scale: object->scale = value; break;
        // Rotation and alpha are single numbers, carried in x alone.
        case Clip::Property::Rotation: object->rotation = value.x; break;
        case Clip::Property::Alpha: object->tint.a = value.x; break;
    }
}

}  // namespace

void Animation::Bind(Binder& bind) {
    // The clips that code will play are listed only so that a missing one is found with the template.
    std::vector<std::string> clips;
    bind.Value("clips", clips);
    if (bind.Value("play", clipWhenEnabled_)) clips.push_back(clipWhenEnabled_);
    for (const std::string& name : clips) Clip::Named(name);

    bind.Value("wrap", wrap);
    bind.Value("speed", speed);
    bind.Value("realTime", realTime);
    bind.Event("onFinished", onFinished);
}

void Animation::Play(std::string_view clipName) {
    // The lookup comes first, so a clip that cannot be loaded leaves the playing one as it is.
    const Clip& clip = Clip::Named(clipName);
    // Must come before the values are read, or valueBefore would hold a pose of the earlier clip.
    Stop();
    for (const Clip::Track& track : clip.tracks) {
        SceneObject& object = track.target.empty() ? Object() : Object().Child(track.target);
        targets_.push_back({&track, object, Read(object, track.property)});
    }
    clip_ = &clip;
    elapsedSeconds_ = 0;
    Pose(0);
    ResumeFrames();
}

void Animation::Stop() {
    for (const Target& target : targets_)
        Write(target.object.Get(), target.track->property, target.valueBefore);
    targets_.clear();
    clip_ = nullptr;
}

void Animation::OnEnable() {
    if (!clipWhenEnabled_.empty() && !Playing()) Play(clipWhenEnabled_);
}

void Animation::OnFrame(float deltaSeconds) {
    if (!clip_) return PauseFrames();
    elapsedSeconds_ += speed * (realTime ? Clock::Instance().RealDeltaSeconds() : deltaSeconds);
    const float progress = elapsedSeconds_ / clip_->durationSeconds;
    const Wrap ending = wrap.value_or(clip_->wrap);
    // For a clip of 2 seconds with PingPong, 3 seconds is progress 1.5, which folds to 0.5 and
    // poses second 1.
    Pose(Wrapped(progress, ending) * clip_->durationSeconds);
    if (ending != Wrap::Once || progress < 1) return;
    // Cleared before the signal goes out, so that a handler can start the next clip and have it
    // kept.
    targets_.clear();
    clip_ = nullptr;
    onFinished.Emit();
}

void Animation::Pose(float seconds) {
    for (const auto& [track, object, valueBefore] : targets_) {
        Write(object.Get(), track->property, {track->x(seconds), track->y(seconds)});
    }
}

}  // namespace lumaloo
