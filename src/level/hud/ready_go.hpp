#pragma once

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class Tween;

/// The intro of a level: the lamb ("mie" is its bleat) hops in, calls "ready, go" and leaves.
class MieSheepAnimation : public Component {
public:
    /// Stops the intro and takes it off the screen.
    void Init();
    void PlayAnimation();

    void Bind(Binder& bind) override;

    bool playCompleted = false;

private:
    void PlaySheepFinished();
    void PlayReadyFinished();
    void PlayGoFinished();
    void SheepFinished();

    /// The lamb's scale and position, and the scales of the two words.
    Ref<Tween> tsSheep, tpSheep, tpReady, tpGo;
};

}  // namespace lumaloo
