#pragma once

#include "foundation/pages/page.hpp"

namespace lumaloo {

/// A page that fills the player's stamina. It sets the amount, whatever the player had.
class StaminaGiftPage : public Page {
public:
    /// Full stamina and a level's worth more.
    virtual void GetBtn();
    /// Just full stamina.
    void CancleBtn();
    /// A starter's kit of stamina, diamonds and boosters, for a finished video.
    static void OnPlayDone();

    void Bind(Binder& bind) override;

private:
    void DoClose() override;
};

/// Greets the player on the first run. Its larger gift comes with a video.
class StartGiftPage : public StaminaGiftPage {
public:
    void GetBtn() override;
};

/// Comes now and then after the login.
class LevelPage : public StaminaGiftPage {};

/// Unlocks a group of ten levels. It is opened with a bare level number in place of options.
class SuperGiftPage : public StaminaGiftPage {
public:
    /// Claims the group.
    void LingQuBtn();

    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void DoReopen() override { DoOpen(); }

    int level_ = 0;
};

}  // namespace lumaloo
