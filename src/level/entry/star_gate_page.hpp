#pragma once

#include "foundation/pages/page.hpp"

namespace lumaloo {

class Label;
class ProgressBar;

/// The star gate: the player has not enough stars for a level, and may earn more or pay diamonds.
class EnoughPage : public Page {
public:
    static constexpr int kUnlockDiamonds = 68;

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void LimitedOpenPage();
    void OfferVideo();
    void OnGetOtherCopys();

    Ref<Label> num_;
    Ref<Label> desc_;
    Ref<Label> price_;
    Ref<ProgressBar> starBar_;
    int currentLevel_ = 1;
};

}  // namespace lumaloo
