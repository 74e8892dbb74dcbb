/*
 * Manages the counted record through which handles learn that their object has gone or begun a new
 * life. It is made on first need, and the object itself holds one of its uses.
 */
#include "engine/core/ref.hpp"

namespace lumaloo {

Tracked::~Tracked() {
    if (lifeline_) lifeline_->generation = kGone;
    Release(lifeline_);
}

void Tracked::ExpireRefs() {
    // Counting on from `kGone` would wrap to 0 and could revive old handles.
    if (lifeline_ && lifeline_->generation != kGone) ++lifeline_->generation;
}

void Tracked::MarkGone() {
    // Made even without handles, so that one taken later is dead from the start.
    if (!lifeline_) lifeline_ = new Lifeline;
    lifeline_->generation = kGone;
}

void Tracked::Release(Lifeline* lifeline) {
    if (lifeline && --lifeline->users == 0) delete lifeline;
}

Watch Watch::Generation(const Tracked& object) {
    Watch watch = Lifetime(object);
    watch.generation_ = watch.lifeline_->generation;
    return watch;
}

Watch Watch::Lifetime(const Tracked& object) {
    if (!object.lifeline_) object.lifeline_ = new Tracked::Lifeline;
    Watch watch;
    watch.lifeline_ = object.lifeline_;
    watch.generation_ = kAnyGeneration;
    ++watch.lifeline_->users;
    return watch;
}

}  // namespace lumaloo
