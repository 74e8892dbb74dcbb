// What the booster events do to the move cycle. Nothing here spends or counts a booster; one whose event
// the board cannot take goes back to the bar.

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/piece_view.hpp"
#include "foundation/events/event_manager.hpp"

namespace lumaloo {
namespace {

constexpr int kBoosterMoves = 5;
constexpr int kBoosterSeconds = 30;

}  // namespace

void EliminatePlayer::RegisterBoosters() {
    EventManager& bus = EventManager::Instance();
    bus.RegisterEventHandler(EventDefine::Hammer, {this, &EliminatePlayer::UseHammer});
    bus.RegisterEventHandler(EventDefine::Step, {this, &EliminatePlayer::UseStep});
    bus.RegisterEventHandler(EventDefine::desStep, {this, &EliminatePlayer::UsedesStep});
    bus.RegisterEventHandler(EventDefine::add_time_30s, {this, &EliminatePlayer::Useadd_time_30s});
    bus.RegisterEventHandler(EventDefine::Bomb_SameCor, {this, &EliminatePlayer::UseBomb_SameCor});
    bus.RegisterEventHandler(EventDefine::ResetItem, {this, &EliminatePlayer::UseResetItem});
    bus.RegisterEventHandler(EventDefine::BombRow, {this, &EliminatePlayer::UseBombRow});
    bus.RegisterEventHandler(EventDefine::BombCol, {this, &EliminatePlayer::UseBombCol});
    bus.RegisterEventHandler(EventDefine::Exchange, {this, &EliminatePlayer::ExchangeEle});
    bus.RegisterEventHandler(EventDefine::BombEffect, {this, &EliminatePlayer::UseBombEffect});
}

// The bar offers these only while the board waits, but an event is handled at the board's next update.
// By then an event before it may have started a move, or the level may have been decided, left or
// restarted. The booster has already been spent, and a piece aimed at may have fallen elsewhere, so the
// player gets the booster back rather than a strike later on a board that has changed.
void EliminatePlayer::ApplyBooster(EquipEffectType effect, const EventArgs& pieces) {
    if (!WaitsForInput()) return BoosterBar::Current().GiveBack(effect, pieces);
    UIEliminateItemView& first = pieces.Object<UIEliminateItemView>(0);
    if (effect == EquipEffectType::Exchange) useEquipSelectOtherItem = pieces.Object<UIEliminateItemView>(1);
    useEquipSelectItem = first;
    useEquipType = effect;
    m_ProcedureManager.ChangProcedure(EliminateProcedureType::PROCEDURE_ELIMINATING);
}

void EliminatePlayer::UseHammer(EventDefine, const EventArgs& args) {
    ApplyBooster(EquipEffectType::Hammer, args);
}

void EliminatePlayer::UseBomb_SameCor(EventDefine, const EventArgs& args) {
    ApplyBooster(EquipEffectType::Bomb_SameCor, args);
}

void EliminatePlayer::UseBombRow(EventDefine, const EventArgs& args) {
    ApplyBooster(EquipEffectType::BombRow, args);
}

void EliminatePlayer::UseBombCol(EventDefine, const EventArgs& args) {
    ApplyBooster(EquipEffectType::BombCol, args);
}

void EliminatePlayer::UseBombEffect(EventDefine, const EventArgs& args) {
    ApplyBooster(EquipEffectType::BomEffect, args);
}

void EliminatePlayer::ExchangeEle(EventDefine, const EventArgs& args) {
    ApplyBooster(EquipEffectType::Exchange, args);
}

void EliminatePlayer::UseResetItem(EventDefine, const EventArgs& args) {
    if (!WaitsForInput()) return BoosterBar::Current().GiveBack(EquipEffectType::ResetItem, args);
    m_ProcedureManager.ChangProcedure(EliminateProcedureType::EliminateProcedureEquipReset);
}

void EliminatePlayer::UseStep() {
    MissionManager::Instance().ChangeLimit(kBoosterMoves);
}

void EliminatePlayer::UsedesStep() {
    MissionManager::Instance().ChangeLimit(-kBoosterMoves);
}

void EliminatePlayer::Useadd_time_30s() {
    MissionManager::Instance().ChangeLimit(kBoosterSeconds);
}

}  // namespace lumaloo
