#pragma once

#include <string>

#include "board/ports/port.hpp"
#include "engine/core/math.hpp"

namespace lumaloo {

class SceneObject;

/// What the board tells the HUD.
class BoardHud : public Port<BoardHud> {
public:
    /// At every start and restart. The timeline has just been emptied, so whatever was waiting on it to
    /// be taken off the screen has to go now.
    virtual void EnterGame() {}
    virtual void ExitGame() {}
    /// The level and its goals are loaded: every display is filled.
    virtual void ShowLevel() {}

    virtual void UpdateMoveStepUI() {}
    virtual void UpdateScoreUI() {}
    /// The position is in the board's cell space; the text may begin with a colour code.
    virtual void ShowOneScore(Vec2 /*position*/, const std::string& /*text*/) {}
    /// After every removed piece, with the number removed so far in this move.
    virtual void ShowTextEffect(int /*removedCount*/) {}
    /// Queues a line of text over the board.
    virtual void ShowRewardText(const std::string& /*text*/) {}
    virtual void ShowCelerationDirectlyText(const std::string& /*sprite*/) {}
    /// The time between two queued pop-ups.
    virtual float PopUpWaitSeconds() const { return 0; }
    virtual void AnimationNoMatch(float /*seconds*/) {}
    virtual void PlayLastTip() {}

    // An icon flies from a world position to the display that counts it.
    virtual void FlyToGoal(Vec2 /*from*/, int /*goalType*/, const std::string& /*sprite*/) {}
    virtual void FlyToBooster(Vec2 /*from*/, int /*equipEnumId*/, const std::string& /*sprite*/) {}
    virtual void FlyToCoins(Vec2 /*from*/, const std::string& /*sprite*/) {}

    // The intro: the goal banner, then the goal bar together with "ready, go".
    virtual void PlayPreMissionAnimation() {}
    virtual bool PreMissionCompleted() const { return true; }
    virtual void PlayMissionAnimation() {}
    virtual void PlayMieSheepAnimation() {}
    virtual bool MieSheepCompleted() const { return true; }
    /// Begins the level's `font_storys` and calls `EliminateLogic::StartEleCheckHits` after the last line.
    /// False when there is nobody to tell it.
    virtual bool TellStory() { return false; }

    /// Where the flights of the bonus for moves left begin.
    virtual SceneObject* FlyStart() { return nullptr; }
    virtual SceneObject* FirstGoalIcon() { return nullptr; }
};

}  // namespace lumaloo
