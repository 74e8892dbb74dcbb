/*
 * Draws one level's button from a copy of its save record. Init picks the face, stars, highlight
 * and badge, and has to run again whenever the record changes; SetStarLayout only moves the stars
 * and may be called apart from it.
 */
#include "level/map/level_button.hpp"

#include <fmt/core.h>

#include "engine/scene/binder.hpp"
#include "foundation/level/level_data.hpp"
#include "foundation/tables/table_manager.hpp"
#include "level/entry/level_gates.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

constexpr Vec2 kIconSize{70, 70};

std::string_view BadgeOf(const Tab_Copydetail& level) {
    // The mode is tested first, so the time limit counts only for levels of mode ElE. An empty
    // name stands for no badge.
    if (CopyMode(level.CopyMode()) != CopyMode::ElE) return "level_badge_defence";
    return CopyType(level.CopyType()) == CopyType::TimeLimit ? "level_badge_timed" : "";
}

}  // namespace

void UICopyItemView::Bind(Binder& bind) {
    bind.Field("icon", icon_);
    bind.Field("copyid", copyid_);
    bind.Field("stars", stars_);
    bind.Field("starSlots", starSlots_);
    bind.Field("highlight", highlight_);
    bind.Field("badge", badge_);
}

void UICopyItemView::Init(const CopyDataModel& record) {
    copyData_ = record;
    SetIcon(record.star);
    copyid_->SetText(std::to_string(record.copyID));

    const bool gated = IsShortOfStars(record);
    icon_->Object().size = kIconSize;
    icon_->SetSprite(gated ? "levebutonsuo" : "roulette_btn_spin");
    // A record of 0 stars is an open level without a win; behind the star gate it is not
    // highlighted, as it cannot be played yet.
    highlight_->SetActive(record.star == 0 && !gated);
    // The gate's padlock hangs where the badge would.
    badge_->SetSprite(gated ? "" : BadgeOf(Required(record.tab_copy)));
}

void UICopyItemView::SetIcon(int star) {
    // With 2 stars, the ones at index 0 and 1 are lit. At 0 or below, the outlines are hidden as
    // well.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->SetActive(i < star);
    for (const Ref<SceneObject>& slot : starSlots_) slot->SetActive(star > 0);
}

void UICopyItemView::SetStarLayout(StarLayout layout) const {
    const std::string_view place = layout == StarLayout::Above ? "posUp" : "posDown";
    // The places are children of the button numbered from 1, so slot 0 takes its position from
    // "posUp1" or "posDown1". Each slot needs both children.
    for (size_t i = 0; i < starSlots_.size(); ++i)
        starSlots_[i]->position = Object().Child(fmt::format("{}{}", place, i + 1)).position;
}

}  // namespace lumaloo
