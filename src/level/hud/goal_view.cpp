/*
 * Shows a goal's count and its tick, and picks which of the level's goals get an icon. Init gives
 * a view its goal and clears the count; SetScore then updates it as pieces are collected.
 */
#include "level/hud/goal_view.hpp"

#include <fmt/core.h>

#include "engine/scene/binder.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/tables/table_manager.hpp"
#include "level/hud/bump.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

void UIMissionView::Bind(Binder& bind) {
    bind.Field("m_sprite", m_sprite);
    bind.Field("m_label", m_label);
    bind.Field("m_doneSprite", m_doneSprite);
}

void UIMissionView::Init(int goalType, int required) {
    m_ntype = goalType;
    m_reqNum = required;
    m_num = 0;
    m_doneSprite->SetActive(false);
}

void UIMissionView::SetScore(int collected) {
    // A repeated count does not hop, nor does a first count of 0 after Init.
    if (std::exchange(m_num, collected) != collected) Bump(m_sprite->Object());
    const CopyMode mode = LevelData::Instance().mode;
    if (mode == CopyMode::TAFANG) return SetUIForBefore(mode);

    ShowCount(mode);
    // The active tick doubles as the memory that the goal was met, so later updates do not replay
    // the sound.
    if (m_num < m_reqNum || m_doneSprite->Active()) return;
    m_doneSprite->SetActive(true);
    SoundEffect::Instance().PlaySound(SoundEffect::missionCompletedEffect);
}

void UIMissionView::SetUIForBefore(CopyMode mode) {
    ShowCount(mode);
    m_doneSprite->SetActive(false);
}

void UIMissionView::ShowCount(CopyMode mode) {
    m_label->SetText(mode == CopyMode::TAFANG ? "" : fmt::format("{}/{}", m_num, m_reqNum));
}

std::vector<ShownGoal> ShownGoals() {
    std::vector<ShownGoal> shown;
    for (const Mission& goal : LevelData::Instance().requestMissions) {
        const Tab_Mission* row = TableManager::GetMissionByID(goal.type);
        // Goals without a table row, or not marked for display, are left out, so the result can be
        // shorter than requestMissions.
        if (row && row->DisplayAtTop() == 1) shown.push_back({goal.type, goal.amount, row->SpriteName()});
    }
    return shown;
}

}  // namespace lumaloo
