/*
 * Runs the warning as a chain of callbacks: slide in, stay for kStaySeconds, slide out, Reset. The
 * same onFinished of zhu serves both directions, so its handler is set anew before the tweens
 * start either way.
 */
#include "level/hud/last_tip.hpp"

#include "foundation/level/level_data.hpp"
#include "ui/text/label.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {
namespace {

constexpr double kStaySeconds = 2;

}  // namespace

void LastTip::Bind(Binder& bind) {
    bind.Field("num", num);
    bind.Field("mode", mode);
    bind.Field("zhu", zhu);
}

void LastTip::PlayAnimation(int amountLeft) {
    mode->SetKey(LevelData::Instance().IsTimed() ? "L_1048" : "L_1047");
    num->SetText(std::to_string(amountLeft));
    Object().SetActive(true);
    zhu->onFinished.Set(*this, [this] { FinishedShow(); });
    for (Tween* tween : zhu->Object().AllInChildren<Tween>()) tween->Restart();
}

void LastTip::FinishedShow() {
    Invoke(kStaySeconds, [this] { StartHide(); });
}

void LastTip::StartHide() {
    zhu->onFinished.Set(*this, [this] { Reset(); });
    for (Tween* tween : zhu->Object().AllInChildren<Tween>()) tween->PlayReverse();
}

void LastTip::Reset() {
    // Without this, a StartHide still waiting from an earlier showing could cut the next one
    // short.
    CancelInvokes();
    zhu->JumpTo(0);
    Object().SetActive(false);
}

}  // namespace lumaloo
