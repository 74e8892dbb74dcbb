#pragma once

#include "board/cycle/eliminate_player.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

class SceneManager;

/// The board's driver on the game root: it starts and ends levels, gives the player its frames and
/// counts down a timed level's seconds.
class EliminateLogic : public SoleComponent<EliminateLogic> {
public:
    EliminatePlayer& GetEliminatePlayer() { return m_Player; }

    /// Has a level start and end as the game root comes and goes.
    void FollowRoots(SceneManager& roots);
    /// Starts the level that is selected in the local save.
    void StartEleminate();
    void EndEleminate();
    /// Play begins, after the intro and the story.
    void StartEleCheckHits();

    void StartTimeTick();
    void StopTimeTick();
    void TimeTick();

    void Bind(Binder& bind) override;

    // Timings, in seconds.
    float moveinDeltaTime = 0.2f;
    float dropDeltaTime = 0.2f;
    float createDeltaTime = 1;
    float dropedSquareDeltaTime = 1.5f;
    float FlyDeltaTime = 0.1f;
    float localTipMoveDeltaTime = 0.7f;

private:
    void OnFrame(float deltaSeconds) override;

    EliminatePlayer m_Player{*this};
};

}  // namespace lumaloo
