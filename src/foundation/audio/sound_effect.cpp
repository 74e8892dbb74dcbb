/*
 * Turns a clip name into a sound on a pooled object, and takes the object back when the sound is
 * over. PlaySound finds the clip in the cache, reclaims silent sources, checks the limit for that
 * clip and only then takes an object. The object goes back either through its timer or through the
 * sweep of a later PlaySound; both lead to PlayCompletedCallback, which uses playing_ to tell
 * whether the play is still open.
 */
#include "foundation/audio/sound_effect.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/sound/audio_source.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/timing/timer.hpp"
#include "ui/input/input.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kSoundObject = "SoundObject";
constexpr std::string_view kButtonClick = "click";
constexpr int kMaxPlaysOfOneClip = 3;

}  // namespace

void SoundEffect::OnCreate() {
    ComponentCatalog::Instance().Register<TimeEventObject>();
    Input::Instance().onButtonClicked.Connect(*this, [this] { PlaySound(kButtonClick); });
}

void SoundEffect::PlaySound(std::string_view clipName) {
    if (valum_ == 0) return;
    const std::shared_ptr<const AudioClip> clip = Clip(clipName);
    if (!clip) return;
    // Must come before the count: a source that has fallen silent, but whose timer has not fired,
    // would still fill one of the three places.
    ReclaimSilentSources();
    // Comparing pointers is enough, since the cache hands out the same clip for the same name.
    const auto playsThisClip = [&](const Ref<AudioSource>& source) { return source->CurrentClip() == clip; };
    if (std::count_if(playing_.begin(), playing_.end(), playsThisClip) >= kMaxPlaysOfOneClip) return;

    SceneObject& object = WidgetBufferManager::Instance().loadWidget(kSoundObject);
    object.name = clip->path;
    AudioSource& source = object.Get<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(valum_);
    source.Play();
    playing_.emplace_back(source);
    object.Get<TimeEventObject>().SetOnTimeFinished(
        [self = Ref(this)](SceneObject& finished) {
            if (self) self->PlayCompletedCallback(finished);
        },
        clip->seconds);
}

void SoundEffect::PlaySoundRandom(const std::vector<std::string>& names) {
    PlaySound(CosmeticRandom::Instance().Pick(names));
}

void SoundEffect::PlayCompletedCallback(SceneObject& soundObject) {
    AudioSource& source = soundObject.Get<AudioSource>();
    // The timer and the sweep may both report one play. Only the first still finds the source in
    // the list, so the object is not returned to the pool twice.
    if (std::erase(playing_, &source) == 0) return;
    source.SetClip(nullptr);
    WidgetBufferManager::Instance().DestroyWidgetObj(kSoundObject, soundObject);
}

// The timers run in game time, which stands still on the pause page, where buttons must go on clicking.
void SoundEffect::ReclaimSilentSources() {
    std::erase_if(playing_, [](const Ref<AudioSource>& source) { return !source || !source->Live(); });
    // Walks a copy, because PlayCompletedCallback erases from playing_ and would invalidate the
    // iterators of this loop.
    for (const Ref<AudioSource>& source : std::vector(playing_)) {
        if (!source->Playing()) PlayCompletedCallback(source->Object());
    }
}

std::shared_ptr<const AudioClip> SoundEffect::Clip(std::string_view clipName) {
    if (clipName.empty() || clipName == "None") return nullptr;
    if (const auto* known = FindIn(clips_, clipName)) return *known;
    const std::string name(clipName);
    const std::shared_ptr<const AudioClip> clip = AudioClip::Load("Sounds/" + name);
    if (SoundDevice* device = Provided<SoundDevice>::Find(); device && clip) device->Prepare(*clip);
    // A failed load is kept as null, so a missing sound is looked for once and not at each play.
    return clips_[name] = clip;
}

void SoundEffect::PreLoadSoundResource() {
    for (const std::string_view name : {move, touch, buySuccess, openPage, stepToEffect, missionEffect,
                                        missionCompletedEffect, hitTip, tiliHip}) {
        Clip(name);
    }
    const auto loadSoundsOf = [this](const auto& table) {
        for (const auto& [id, row] : table) {
            Clip(row.EliminateSound());
            Clip(row.ProduceSound());
        }
    };
    loadSoundsOf(TableManager::GetElement());
    loadSoundsOf(TableManager::GetSquare());
}

void SoundEffect::ClearSounds() {
    clips_.clear();
}

}  // namespace lumaloo
