#pragma once

#include <vector>

#include "engine/scene/scene_object.hpp"

namespace lumaloo {

class ProgressBar;

/// The bar that fills with the score, and lights a star mark as it passes each star's threshold.
class ScoreBar : public Component {
public:
    /// Empties the bar and places the marks for the current level.
    void ShowLevel();
    /// The bar glides there.
    void ShowScore(int score);

    void Bind(Binder& bind) override;

private:
    void OnFrame(float deltaSeconds) override;
    void Draw();

    Ref<ProgressBar> scoreSlider;
    /// Each has a child "Lit".
    std::vector<Ref<SceneObject>> starMarks_;
    std::vector<int> starScores_;
    float maxScore_ = 1;
    float score_ = 0;
    float shownScore_ = 0;
};

}  // namespace lumaloo
