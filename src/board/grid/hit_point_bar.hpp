#pragma once

#include <string_view>

#include "engine/scene/binder.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace lumaloo {

/// The bar under the hero or an enemy, on an object with a progress bar.
class HitPointBar : public Component {
public:
    void Show(std::string_view troughSprite, std::string_view fillingSprite, float fractionLeft) {
        Object().SetActive(true);
        Object().Get<Sprite>().SetSprite(troughSprite);
        blood_->SetSprite(fillingSprite);
        Object().Get<ProgressBar>().SetValue(fractionLeft);
    }
    void Hide() { Object().SetActive(false); }

    void Bind(Binder& bind) override { bind.Field("blood", blood_); }

private:
    Ref<Sprite> blood_;
};

}  // namespace lumaloo
