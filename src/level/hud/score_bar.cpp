/*
 * Lets a shown score glide towards the true one and draws the bar and its star marks from the
 * shown value. ShowLevel must run first for each level, as it sets the scale and thresholds that
 * Draw reads.
 */
#include "level/hud/score_bar.hpp"

#include "engine/scene/binder.hpp"
#include "foundation/level/level_data.hpp"
#include "foundation/tables/table_manager.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace lumaloo {
namespace {

/// How quickly the gap to the true score closes, a second.
constexpr float kGlideRate = 10;

}  // namespace

void ScoreBar::Bind(Binder& bind) {
    bind.Field("scoreSlider", scoreSlider);
    bind.Field("starMark", starMarks_);
}

void ScoreBar::ShowLevel() {
    const LevelData& level = LevelData::Instance();
    // At least 1, because both the marks and the bar divide by it.
    maxScore_ = static_cast<float>(std::max(level.maxScore, 1));
    starScores_.clear();
    for (const Ref<SceneObject>& mark : starMarks_) {
        // The number of thresholds stored so far serves as the star's index, counted from 0, which
        // is why the list is cleared first.
        const int starScore =
            Required(level.currenCopyDetail).GetStarbyIndex(static_cast<int>(starScores_.size()));
        // Measured from the bar's centre: a threshold of 3000 out of 12000 on a bar 400 wide gives
        // (0.25 - 0.5) * 400 = -100.
        mark->position.x = (static_cast<float>(starScore) / maxScore_ - 0.5f) * scoreSlider->Object().size.x;
        starScores_.push_back(starScore);
    }
    score_ = shownScore_ = 0;
    Draw();
}

void ScoreBar::ShowScore(int score) {
    score_ = static_cast<float>(score);
}

void ScoreBar::OnFrame(float deltaSeconds) {
    if (shownScore_ == score_) return;
    // The exponential makes the glide independent of the frame rate: after 0.1 seconds about 37%
    // of the gap is left, in however many frames.
    shownScore_ = Lerp(score_, shownScore_, std::exp(-kGlideRate * deltaSeconds));
    // The glide alone would only creep closer; the snap ends it, and the redrawing with it.
    if (std::abs(score_ - shownScore_) < 1) shownScore_ = score_;
    Draw();
}

void ScoreBar::Draw() {
    scoreSlider->SetValue(shownScore_ / maxScore_);
    for (size_t i = 0; i < starScores_.size(); ++i) {
        starMarks_[i]->Child("Lit").SetActive(shownScore_ > static_cast<float>(starScores_[i]));
    }
}

}  // namespace lumaloo
