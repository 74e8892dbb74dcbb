#pragma once

#include <string>
#include <vector>

#include "foundation/effects/effect_base.hpp"
#include "level/results/result_page.hpp"

namespace lumaloo {

/// Pays for a won level, celebrates its stars, and leads to the next level, the map or a replay.
class VictoryController : public ResultPage {
public:
    void OnNextBtn();
    void OnHomeBtn();
    /// Plays the level again.
    void OnContinueBtn();
    Task<> ShareBtn();
    /// A won star has landed.
    void OnFinishStayStar(SceneObject& hover);
    /// One point of stamina, for a finished video.
    void OnPlayDone();

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void DoOpen() override;
    void DoClose() override;

    void ShowStars(int won);
    /// A star's burst is over.
    void EffectEnd();
    /// Leaves for the map with the next level chosen.
    void GoOn(bool allLevelsWon);

    /// Each has the children "hover", the won star, and "normal", the empty one.
    std::vector<Ref<SceneObject>> stars;
    /// The coins and the stamina that were paid.
    Ref<Label> jinbiValue, powerValue;
    Ref<SceneObject> nextLevelBtn;

    Effect particle;
    /// The bursts that are over.
    size_t currentPat = 0;
    /// The booster tutorial comes next.
    bool equipGuide = false;
    std::string shareUrl;
};

}  // namespace lumaloo
