/*
 * Plays the intro as a chain in which the end of one tween starts the next: the lamb comes in,
 * "ready" plays, "go" plays, the lamb goes out. The lamb's steps are linked through onFinished,
 * while the ends of the two words arrive through handlers that Bind registers by name. Init puts
 * everything back to the start and hides it.
 */
#include "level/hud/ready_go.hpp"

#include "foundation/audio/sound_effect.hpp"
#include "level/hud/lettering.hpp"
#include "ui/tweens/tween.hpp"

namespace lumaloo {

void MieSheepAnimation::Bind(Binder& bind) {
    bind.Field("tsSheep", tsSheep);
    bind.Field("tpSheep", tpSheep);
    bind.Field("tpReady", tpReady);
    bind.Field("tpGo", tpGo);
    bind.Handler("PlayReadyFinished", this, &MieSheepAnimation::PlayReadyFinished);
    bind.Handler("PlayGoFinished", this, &MieSheepAnimation::PlayGoFinished);
}

void MieSheepAnimation::Init() {
    for (const Ref<Tween>& tween : {tsSheep, tpSheep, tpReady, tpGo}) tween->JumpTo(0);
    // Comes after the jumps, so that both words are at zero size whatever scale their tweens start
    // from.
    tpReady->Object().scale = tpGo->Object().scale = {0, 0};
    Object().SetActive(false);
}

void MieSheepAnimation::PlayAnimation() {
    playCompleted = false;
    ShowLettering(tpReady->Object().Get<Sprite>(), "word_ready");
    ShowLettering(tpGo->Object().Child("Word").Get<Sprite>(), "word_go");
    Object().SetActive(true);
    tpSheep->onFinished.Set(*this, [this] { PlaySheepFinished(); });
    tpSheep->PlayForward();
    tsSheep->PlayForward();
}

void MieSheepAnimation::PlaySheepFinished() {
    tpReady->Restart();
}

void MieSheepAnimation::PlayReadyFinished() {
    tpReady->Object().scale = {0, 0};
    SoundEffect::Instance().PlaySound("go");
    tpGo->Restart();
}

void MieSheepAnimation::PlayGoFinished() {
    // The same tween carries the lamb in and out, so its end handler is exchanged before it runs
    // backwards. With the old one, the lamb's exit would start "ready" again.
    tpSheep->onFinished.Set(*this, [this] { SheepFinished(); });
    tpSheep->PlayReverse();
    tsSheep->PlayReverse();
}

void MieSheepAnimation::SheepFinished() {
    // Set only at the end of a full run; Init leaves the flag as it was.
    playCompleted = true;
    Object().SetActive(false);
}

}  // namespace lumaloo
