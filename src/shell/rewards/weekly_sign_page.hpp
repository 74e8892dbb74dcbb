#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/pages/page.hpp"
#include "shell/rewards/sign_week.hpp"

namespace lumaloo {

class Grid;
class Label;
class Sprite;

/// A day's cell on the weekly sign-in. A tap claims the day's first prize.
class UISignRewardView : public Component {
public:
    void Init(std::shared_ptr<SignReward> day);
    void Bind(Binder& bind) override;

private:
    void OnGetReward();

    Ref<Label> title_;
    Ref<Sprite> sprite_;
    Ref<Label> num_;
    // The marks of a claimable day and of a claimed one.
    Ref<SceneObject> lightState_;
    Ref<SceneObject> hasGetState_;
    std::shared_ptr<SignReward> m_reward_;
};

/// The weekly sign-in, kept on the device. Nothing in play opens it.
class SignRewardController : public Page, public SignWeekHolder<SignRewardController> {
public:
    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void DoClose() override { DestroyCells(); }
    void DestroyCells();

    Ref<Grid> grid_;
    Ref<SceneObject> emptyNote_;
    std::string ItemName_ = "SignRewardItem";
    std::vector<Ref<SceneObject>> rewards_;
};

}  // namespace lumaloo
