/*
 * Turns the use of a booster into an event for the board, and undoes the spending when the board
 * refuses it. The Use methods differ in booster, event and pieces; all but UsedesStep go through
 * Spend, which takes one from the save and appends a flag that tells which stock it came from.
 * GiveBack reads that flag from the event's arguments to refill the same stock. PlayAnimation
 * stands apart and touches no count.
 */
#include "level/boosters/equip_manager.hpp"

#include "board/grid/piece_view.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/save/local_save.hpp"
#include "level/boosters/booster_animation.hpp"

namespace lumaloo {
namespace {

template <class... Pieces>
void Spend(EquipEnumID booster, EventDefine event, Pieces*... pieces) {
    LocalDataBase& save = LocalDataBase::Instance();
    // Read before the decrease: with 1 won in the level, the count would be 0 afterwards and the
    // flag would name the wrong stock.
    const bool wonInLevel = save.GetEquipTmpNum(booster) > 0;
    // The flag must stay the last argument, after none, one or two pieces, since GiveBack looks
    // for it there.
    if (save.DecreaseEquipNum(booster, 1)) EventManager::Instance().Fire(event, pieces..., wonInLevel);
}

/// Invalid for the effects that do not wait on the board.
EquipEnumID BoosterOf(EquipEffectType effect) {
    // Row and column are two effects of one booster, so both lead to RowColEliminate, which
    // UseBombRow and UseBombCol spend.
    switch (effect) {
        case EquipEffectType::Hammer: return EquipEnumID::Hammer;
        case EquipEffectType::ResetItem: return EquipEnumID::ResetItem;
        case EquipEffectType::Exchange: return EquipEnumID::Exchange;
        case EquipEffectType::BombRow:
        case EquipEffectType::BombCol: return EquipEnumID::RowColEliminate;
        case EquipEffectType::BomEffect: return EquipEnumID::BomEffect;
        case EquipEffectType::Bomb_SameCor: return EquipEnumID::Bomb_SameCor;
        default: return EquipEnumID::Invalid;
    }
}

/// Empty for a booster that has none.
std::string_view AnimationOf(EquipEffectType effect) {
    switch (effect) {
        case EquipEffectType::Hammer: return "Game/SaoZiAnimationEquip";
        case EquipEffectType::BombRow: return "Game/HuoJianHengAnimationEquip";
        case EquipEffectType::BombCol: return "Game/HuoJianShuAnimationEquip";
        case EquipEffectType::BomEffect: return "Game/BomAnimationEquip";
        default: return "";
    }
}

}  // namespace

void EquipManager::UseHammer(UIEliminateItemView& piece) {
    Spend(EquipEnumID::Hammer, EventDefine::Hammer, &piece);
}

void EquipManager::UseBombRow(UIEliminateItemView& piece) {
    Spend(EquipEnumID::RowColEliminate, EventDefine::BombRow, &piece);
}

void EquipManager::UseBombCol(UIEliminateItemView& piece) {
    Spend(EquipEnumID::RowColEliminate, EventDefine::BombCol, &piece);
}

void EquipManager::UseBomEffect(UIEliminateItemView& piece) {
    Spend(EquipEnumID::BomEffect, EventDefine::BombEffect, &piece);
}

void EquipManager::UseBomb_SameCor(UIEliminateItemView& piece) {
    Spend(EquipEnumID::Bomb_SameCor, EventDefine::Bomb_SameCor, &piece);
}

void EquipManager::UseExchangeEle(UIEliminateItemView& first, UIEliminateItemView& second) {
    Spend(EquipEnumID::Exchange, EventDefine::Exchange, &first, &second);
}

void EquipManager::UseStepEquip() {
    Spend(EquipEnumID::AddStep, EventDefine::Step);
}

void EquipManager::Useadd_time_30s() {
    Spend(EquipEnumID::AddTime, EventDefine::add_time_30s);
}

void EquipManager::UseResetItem() {
    Spend(EquipEnumID::ResetItem, EventDefine::ResetItem);
}

void EquipManager::UsedesStep() {
    // Bypasses Spend, so the event carries no flag and GiveBack has nothing to return.
    EventManager::Instance().Fire(EventDefine::desStep);
}

void EquipManager::GiveBack(EquipEffectType effect, const EventArgs& args) {
    // An event that was not fired here has spent nothing.
    const EquipEnumID booster = BoosterOf(effect);
    if (booster == EquipEnumID::Invalid || !args.LastIs<bool>()) return;
    LocalDataBase& save = LocalDataBase::Instance();
    if (args.Get<bool>(args.Count() - 1)) {
        save.AddEquipTmpNum(booster, 1);
    } else {
        save.AddEquipNum(booster, 1);
    }
}

float EquipManager::PlayAnimation(EquipEffectType effect, const SceneObject& target) {
    const std::string_view name = AnimationOf(effect);
    // An effect without an animation strikes at once, with a delay of 0.
    if (name.empty()) return 0;
    // Placed under the target's parent so that the target's own position can be copied as it is;
    // the target must therefore have a parent.
    SceneObject& widget = WidgetBufferManager::Instance().loadWidget(name, *target.Parent());
    widget.position = target.position;
    auto& animation = widget.Get<EquipUseEffect>();
    animation.PlayEffect(std::string(name));
    return animation.effectDuration;
}

}  // namespace lumaloo
