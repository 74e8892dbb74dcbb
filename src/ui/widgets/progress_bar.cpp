#include "ui/widgets/progress_bar.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {

void ProgressBar::Bind(Binder& bind) {
    bind.Value("value", value_);
    bind.Field("filling", filling_);
    bind.OptionalField("thumb", thumb_);
    bind.Event("onChange", onChange);
}

void ProgressBar::SetValue(float value) {
    // Written so that a value that is not a number, such as 0 of 0, counts as 0.
    const float before = std::exchange(value_, value > 0 ? std::min(value, 1.0f) : 0);
    ShowValue();
    if (value_ != before) onChange.Emit(value_);
}

void ProgressBar::ShowValue() const {
    filling_->fillAmount = value_;
    if (!thumb_) return;
    Vec2 end{0.5f, 0.5f};
    end[filling_->fill == Sprite::Fill::Vertical ? 1 : 0] = filling_->fillInverted ? 1 - value_ : value_;
    const SceneObject& track = filling_->Object();
    thumb_->SetWorldPosition(track.ToWorld(track.LocalRect().At(end)));
}

}  // namespace lumaloo
