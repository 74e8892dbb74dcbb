#pragma once

#include <string>

#include "foundation/pages/page.hpp"
#include "foundation/roots/system_config.hpp"

namespace lumaloo {

class Grid;
class Sprite;

/// Before a defeat, offers more moves or seconds for diamonds ("ruby") or for money ("RMB").
class BeforeDefeatedController : public Page {
public:
    void CostRuby();
    /// The offer for money.
    void OnOkBtn();
    /// Gives the level up.
    void OnCalcleBtn();
    /// Goes on with the extra moves or seconds.
    void BuyTimesOk();
    /// The store's answer, which comes too late once the level has been given up.
    void BuyTimesOkCostMoney();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void ShowStatus() const;
    void ShowOffers();

    Ref<SceneObject> costRMB;
    Ref<Grid> grid;
    /// What the level asks for; each has the children "open" (reached), "close" and "Label".
    Ref<SceneObject> mission, score;
    Ref<Sprite> title;
    std::string titleTime = "zengjia30";
    std::string titleStep = "zengjiawubu";
    int currentTabRubyID = SystemConfig::stepShangping;
};

}  // namespace lumaloo
