#pragma once

#include <string>
#include <vector>

#include "board/ports/board_guide.hpp"
#include "engine/scene/scene.hpp"
#include "level/guide/guide_overlays.hpp"
#include "level/guide/guide_words.hpp"

namespace lumaloo {

/// What the screens ask to point at something. The game ships with the guide silent: the four show
/// operations do nothing, while the overlays that they would use are complete. "Guild" is the guide.
class GuideManager : public SoleComponent<GuideManager> {
public:
    GuideManager();

    /// One that is made here, for a scene without a guide, has no overlays.
    static GuideManager& Instance() { return FindOrCreate("GuideManager"); }

    void ShowForceGuide(SceneObject& /*target*/, bool /*transferParent*/, const std::string& /*word*/ = "",
                        Vec2 /*wordPosition*/ = {0, 0}, bool /*rotate*/ = true) {}
    void ShowGuideTarget(SceneObject& /*widget*/, bool /*transferParent*/, const std::string& /*word*/,
                         Vec2 /*wordPosition*/ = {0, 0}, bool /*rotate*/ = true) {}
    void ShowMutipleGuide(SceneObject& /*widget*/, const std::string& /*word*/, Vec2 /*wordPosition*/,
                          const std::vector<SceneObject*>& /*maskWidgets*/, SceneObject& /*target*/,
                          SwipeDirection /*direction*/, bool /*rotate*/) {}
    void ShowGuildTip(const TipQueue& /*words*/) {}
    void HideGuide();

    // Each replaces the earlier callback, and does nothing without its overlay.
    void OnTargetClick(std::function<void()> callback);
    void OnLastTipClick(std::function<void()> callback);

    void Bind(Binder& bind) override;

    Ref<GuidePanel> m_GuildCoverPanel;
    Ref<GuideTargets> m_GuildTarget;
    Ref<GuideEleTip> m_GuildEleTip;
    Ref<TipGuide> Guildtip;
    Ref<GuideWord> GuideSayWord;

private:
    /// Passes the board's wishes on.
    struct BoardLink : BoardGuide, Tracked {
        void ShowForceGuide(SceneObject& target, const std::string& word, Vec2 wordPosition) override;
        void ShowGuideTarget(SceneObject& target, const std::string& word, Callback onClick) override;
        void ShowMutipleGuide(SceneObject& area, const std::string& word,
                              const std::vector<SceneObject*>& pieces, SwipeDirection direction) override;
        void ShowGuildTip(const std::vector<std::string>& words, Callback onLastClick) override;
        void HideGuide() override { Instance().HideGuide(); }
    };

    BoardLink boardLink_;
};

}  // namespace lumaloo
