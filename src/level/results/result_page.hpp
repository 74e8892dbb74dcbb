#pragma once

#include "foundation/pages/page.hpp"

namespace lumaloo {

class Label;

/// What the victory and the defeat page share: the level's number, the score, and a first-time guide.
class ResultPage : public Page {
public:
    void Bind(Binder& bind) override;

protected:
    void ShowLevelAndScore() const;
    /// Points at the way on, after the first level that ends on this device.
    static void GuideOnceTo(SceneObject& button);

private:
    Ref<Label> level, score;
};

class DefeatedController : public ResultPage {
public:
    /// By way of the pre-level page, where starting costs stamina again.
    void OnReStartBtn();
    void OnReturnBtn(SceneObject& clicked);

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;

    Ref<SceneObject> returnBtn;
};

}  // namespace lumaloo
