#include "level/guide/guide_manager.hpp"

#include "engine/scene/binder.hpp"

namespace lumaloo {

GuideManager::GuideManager() {
    Provided<BoardGuide>::Lend(boardLink_);
}

void GuideManager::Bind(Binder& bind) {
    bind.OptionalField("m_GuildCoverPanel", m_GuildCoverPanel);
    bind.OptionalField("m_GuildTarget", m_GuildTarget);
    bind.OptionalField("m_GuildEleTip", m_GuildEleTip);
    bind.OptionalField("Guildtip", Guildtip);
    bind.OptionalField("GuideSayWord", GuideSayWord);
}

void GuideManager::HideGuide() {
    if (m_GuildCoverPanel) m_GuildCoverPanel->Hide();
    if (m_GuildTarget) m_GuildTarget->Hide();
    if (m_GuildEleTip) m_GuildEleTip->Hide();
    if (Guildtip) Guildtip->Object().SetActive(false);
    if (GuideSayWord) GuideSayWord->Object().SetActive(false);
}

void GuideManager::OnTargetClick(std::function<void()> callback) {
    if (m_GuildTarget) m_GuildTarget->afterClick = std::move(callback);
}

void GuideManager::OnLastTipClick(std::function<void()> callback) {
    if (Guildtip) Guildtip->lastWordTipOnClick = std::move(callback);
}

void GuideManager::BoardLink::ShowForceGuide(SceneObject& target, const std::string& word,
                                             Vec2 wordPosition) {
    Instance().ShowForceGuide(target, false, word, wordPosition);
}

void GuideManager::BoardLink::ShowGuideTarget(SceneObject& target, const std::string& word,
                                              Callback onClick) {
    Instance().ShowGuideTarget(target, false, word);
    Instance().OnTargetClick(std::move(onClick));
}

void GuideManager::BoardLink::ShowMutipleGuide(SceneObject& area, const std::string& word,
                                               const std::vector<SceneObject*>& pieces,
                                               SwipeDirection direction) {
    Instance().ShowMutipleGuide(area, word, {0, 0}, pieces, *pieces.at(0), direction, true);
}

void GuideManager::BoardLink::ShowGuildTip(const std::vector<std::string>& words, Callback onLastClick) {
    TipQueue tips;
    for (const std::string& word : words) tips.push_back({word});
    Instance().ShowGuildTip(tips);
    Instance().OnLastTipClick(std::move(onLastClick));
}

}  // namespace lumaloo
