/*
 * Shows praise, texts and celebrations as widgets borrowed from a shared buffer. ShowPopText and
 * ShowTextEffect go through ShowInTurn, which takes a place in currentCount and delays the show
 * accordingly, while the Directly methods show at once. Both routes end in PopUp, which plays the
 * sound, loads the widget and ties its timer to a finish method that hands the widget back.
 */
#include "level/hud/pop_ups.hpp"

#include "engine/routines/wait.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/timing/timer.hpp"
#include "level/hud/lettering.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

// Their tweens replay whenever they are shown.
constexpr std::string_view kPraiseWidget = "Game/EleTextEffectPref";
constexpr std::string_view kCelebrationWidget = "Game/EleCelerationEffectPref";
constexpr std::string_view kTextWidget = "Game/Text";

}  // namespace

void EleTextEffect::Bind(Binder& bind) {
    bind.Value("waitDuration", waitDuration);
}

void EleTextEffect::ShowPopText(std::string spriteName) {
    StartRoutine(ShowInTurn(&EleTextEffect::ShowPopTextDirectly, std::move(spriteName)));
}

void EleTextEffect::ShowTextEffect(std::string text) {
    StartRoutine(ShowInTurn(&EleTextEffect::ShowTextDirectlyEffect, std::move(text)));
}

Task<> EleTextEffect::ShowInTurn(Show show, std::string content) {
    // The count is read before it is raised, so the first pop-up does not wait. With waitDuration
    // at 0.5 and two pop-ups counted, ahead is 2 and the new one waits 1 second. That delay is
    // fixed here and does not shrink when an earlier pop-up ends.
    const int ahead = currentCount++;
    if (ahead > 0) co_await Seconds(waitDuration * static_cast<float>(ahead));
    (this->*show)(content);
}

void EleTextEffect::ShowPopTextDirectly(const std::string& spriteName) {
    ShowLettering(PopUp(kPraiseWidget, &EleTextEffect::OnFinishTextEffect).Get<Sprite>(), spriteName);
}

void EleTextEffect::ShowTextDirectlyEffect(const std::string& text) {
    PopUp(kTextWidget, &EleTextEffect::OnFinisTextEffect).Child("Label").Get<Label>().SetText(text);
}

void EleTextEffect::ShowCelerationDirectlyText(const std::string& spriteName) {
    SceneObject& widget = PopUp(kCelebrationWidget, &EleTextEffect::OnFinishCelerationEffect);
    ShowLettering(widget.Child("Icon").Get<Sprite>(), spriteName);
}

// The two arguments must match: the finish method returns the widget under its own constant, which
// has to be the name it was loaded with.
SceneObject& EleTextEffect::PopUp(std::string_view widgetName, Finish finish) {
    SoundEffect::Instance().PlaySound("cute_sound");
    SceneObject& widget = WidgetBufferManager::Instance().loadWidget(widgetName, Object());
    widget.Get<TimeEventObject>().SetOnTimeFinished(
        [this, finish](SceneObject& ended) { (this->*finish)(ended); });
    return widget;
}

void EleTextEffect::OnFinishTextEffect(SceneObject& widget) {
    WidgetBufferManager::Instance().DestroyWidgetObj(kPraiseWidget, widget);
    --currentCount;
}

void EleTextEffect::OnFinisTextEffect(SceneObject& widget) {
    WidgetBufferManager::Instance().DestroyWidgetObj(kTextWidget, widget);
    --currentCount;
}

void EleTextEffect::OnFinishCelerationEffect(SceneObject& widget) {
    // Celebrations never pass through ShowInTurn, so there is no place in currentCount to give
    // back.
    WidgetBufferManager::Instance().DestroyWidgetObj(kCelebrationWidget, widget);
}

// The count is zeroed too: a pop-up that was destroyed with the last board never reported its end.
void EleTextEffect::Reset() {
    // Comes first, so that no waiting routine can show its words after the screen is cleared. A
    // stopped routine has already raised currentCount and will not reach the finish that lowers
    // it.
    StopRoutines();
    for (TimeEventObject* timer : Object().AllInChildren<TimeEventObject>()) timer->Callback();
    currentCount = 0;
}

}  // namespace lumaloo
