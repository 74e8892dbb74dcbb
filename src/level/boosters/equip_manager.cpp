#include "level/boosters/equip_manager.hpp"

#include "board/grid/piece_view.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/save/local_save.hpp"
#include "level/boosters/booster_animation.hpp"

namespace lumaloo {
namespace {

void Spend(EquipEnumID booster, EventDefine event, EventArgs pieces = {}) {
    if (LocalDataBase::Instance().DecreaseEquipNum(booster, 1))
        EventManager::Instance().Fire(event, std::move(pieces));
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
    Spend(EquipEnumID::Hammer, EventDefine::Hammer, {&piece});
}

void EquipManager::UseBombRow(UIEliminateItemView& piece) {
    Spend(EquipEnumID::RowColEliminate, EventDefine::BombRow, {&piece});
}

void EquipManager::UseBombCol(UIEliminateItemView& piece) {
    Spend(EquipEnumID::RowColEliminate, EventDefine::BombCol, {&piece});
}

void EquipManager::UseBomEffect(UIEliminateItemView& piece) {
    Spend(EquipEnumID::BomEffect, EventDefine::BombEffect, {&piece});
}

void EquipManager::UseBomb_SameCor(UIEliminateItemView& piece) {
    Spend(EquipEnumID::Bomb_SameCor, EventDefine::Bomb_SameCor, {&piece});
}

void EquipManager::UseExchangeEle(UIEliminateItemView& first, UIEliminateItemView& second) {
    Spend(EquipEnumID::Exchange, EventDefine::Exchange, {&first, &second});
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
    EventManager::Instance().Fire(EventDefine::desStep);
}

float EquipManager::PlayAnimation(EquipEffectType effect, const SceneObject& target) {
    const std::string_view name = AnimationOf(effect);
    if (name.empty()) return 0;
    SceneObject& widget = WidgetBufferManager::Instance().loadWidget(name, *target.Parent());
    widget.position = target.position;
    auto& animation = widget.Get<EquipUseEffect>();
    animation.PlayEffect(std::string(name));
    return animation.effectDuration;
}

}  // namespace lumaloo
