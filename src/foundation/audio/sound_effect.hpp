#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_map.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

struct AudioClip;
class AudioSource;

/// Plays the short sounds under "Sounds/", each on a pooled sound object. From the moment that
/// it exists, every button clicks.
class SoundEffect : public SoleComponent<SoundEffect> {
public:
    static constexpr std::string_view move = "yidong";
    static constexpr std::string_view touch = "yuansuanxia";
    static constexpr std::string_view buySuccess = "BuyItem";
    static constexpr std::string_view openPage = "jiemianjinru";
    static constexpr std::string_view stepToEffect = "dialog";
    static constexpr std::string_view missionEffect = "shoujiyige";
    static constexpr std::string_view missionCompletedEffect = "shoujiman";
    static constexpr std::string_view hitTip = "xiaochutishi";
    static constexpr std::string_view tiliHip = "SG_explode";

    static SoundEffect& Instance() { return FindOrCreate("SoundEffect"); }

    /// For the sounds that start from now on. At 0 none does.
    void TurnVolume(float volume) { valum_ = Clamp01(volume); }
    float Volume() const { return valum_; }

    /// Nothing for "", "None", a sound that does not exist, or one that is playing three times already.
    void PlaySound(std::string_view clipName);
    void PlaySound(const std::vector<std::string>& names, int index) { PlaySound(names.at(index)); }
    void PlaySoundRandom(const std::vector<std::string>& names);
    /// Ends the sound object's play and returns it to its pool.
    void PlayCompletedCallback(SceneObject& soundObject);

    /// Loads the sounds named above and those of every piece and cell.
    void PreLoadSoundResource();
    /// Frees the loaded sounds; one that is playing goes when it ends.
    void ClearSounds();

private:
    void OnCreate() override;
    /// Null when there is no such sound.
    std::shared_ptr<const AudioClip> Clip(std::string_view clipName);
    void ReclaimSilentSources();

    float valum_ = 1;
    StringMap<std::shared_ptr<const AudioClip>> clips_;
    /// Plays are counted from these, so a sound object that is destroyed never stays counted.
    std::vector<Ref<AudioSource>> playing_;
};

}  // namespace lumaloo
