#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace lumaloo {

/// Plays a sound effect each time that its object appears. Unlike a bare `AudioSource`, it obeys the
/// player's sound switch.
class SoundCue : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnEnable() override { StartRoutine(Play()); }
    Task<> Play();

    std::string sound_;
};

}  // namespace lumaloo
