/*
 * Draws one booster button: its picture, its count, and the mark that replaces the count at zero.
 * Bind reads the two enum choices, then Init uses enumID to find the table row, hooks up the tap
 * and makes the first count update. After that UpdateNumberLabel has to be called when the saved
 * numbers change, since the button does not watch the save itself.
 */
#include "level/boosters/booster_button.hpp"

#include "engine/scene/binder.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"
#include "level/hud/bump.hpp"
#include "ui/input/event_listener.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

constexpr Color kWonInThisLevel = Color::FromBytes(110, 225, 255);

}  // namespace

void UIEquipView::Bind(Binder& bind) {
    using Booster = EquipEnumID;
    using Effect = EquipEffectType;
    bind.Choice("enumID", enumID,
                {{"Hammer", Booster::Hammer},
                 {"AddStep", Booster::AddStep},
                 {"AddTime", Booster::AddTime},
                 {"ResetItem", Booster::ResetItem},
                 {"Exchange", Booster::Exchange},
                 {"RowColEliminate", Booster::RowColEliminate},
                 {"BomEffect", Booster::BomEffect},
                 {"desStep", Booster::desStep},
                 {"Bomb_SameCor", Booster::Bomb_SameCor}});
    bind.Choice("effectType", effectType,
                {{"Hammer", Effect::Hammer},
                 {"Exchange", Effect::Exchange},
                 {"BombRow", Effect::BombRow},
                 {"BombCol", Effect::BombCol},
                 {"BomEffect", Effect::BomEffect},
                 {"Bomb_SameCor", Effect::Bomb_SameCor}});
    bind.Value("hintKey", hintKey);
    bind.OptionalField("sprite", sprite);
    bind.OptionalField("numlabel", numlabel);
    bind.OptionalField("buyMark", buyMark_);
    bind.Field("high", high_);
}

// The first row whose EnumID matches ends the search, so onClick is moved from at most once. The
// button must have a sprite.
void UIEquipView::Init(std::function<void(SceneObject&)> onClick) {
    for (const auto& [id, row] : TableManager::GetEquip()) {
        if (row.EnumID() != static_cast<int>(enumID)) continue;
        tab_equip = &row;
        Object().Get<EventListener>().onClick.Set(*this, std::move(onClick));
        sprite->SetSprite(row.SpriteName());
        return UpdateNumberLabel();
    }
}

int UIEquipView::equipNum() const {
    return LocalDataBase::Instance().GetEquipNum(enumID);
}

void UIEquipView::UpdateNumberLabel() {
    const int wonInLevel = LocalDataBase::Instance().GetEquipTmpNum(enumID);
    // With 2 won and 5 held it shows 2; once those 2 are spent it shows 5. The count is stored
    // before the label check, so showedNum() is right on a button without a label too.
    const int shownBefore = std::exchange(showedNum_, wonInLevel > 0 ? wonInLevel : equipNum());
    if (!numlabel) return;
    numlabel->SetText(std::to_string(showedNum_));
    numlabel->color = wonInLevel > 0 ? kWonInThisLevel : Color();
    numlabel->Object().SetActive(showedNum_ > 0);
    buyMark_->SetActive(showedNum_ <= 0);
    // The bump follows the number, not its source: going from 2 won to 2 held changes only the
    // colour.
    if (showedNum_ != shownBefore) Bump(sprite->Object());
}

}  // namespace lumaloo
