/*
 * Plays out one move, from the chosen pieces to the decision about the level. The first Update
 * starts the swap or booster; after that the steps pass one another to the map and the timeline as
 * callbacks, and later updates do nothing. A swap that comes to nothing leaves this chain early.
 * Otherwise a first cascade is followed by the map's own moves, in TAFANG mode by the hero's walk
 * and the attacks on it, and then by a second cascade. tfyxState carries the hero's fate through
 * these steps to EliStateChange, which picks the next state.
 */
#include "board/cycle/states/eliminating_state.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/cycle/tutorials.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "board/rules/moves.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

using Eliminating = EliminateProcedureEliminating;

/// When the hero's step or the attack with this index is due.
float BeatSeconds(size_t index) {
    // Both kinds of event are spaced two moveinDeltaTime apart, starting at zero. With a
    // moveinDeltaTime of 0.25, index 3 is due after 1.5 seconds.
    return 2 * EliminateLogic::Instance().moveinDeltaTime * static_cast<float>(index);
}

}  // namespace

void Eliminating::OnEnter() {
    EliminatePlayer& player = Player();
    eliminate = false;
    tfyxState = TFYXState::NONE;
    Map::Instance().BeginMove();
    for (const Ref<UIEliminateItemView>& piece : player.hintItems) {
        if (piece) piece->IdleAnimation();
    }
    // Without a booster the pieces come from the player's selection, with one from the pieces
    // stored for it. The flag is fixed here for the whole move, and later steps rely on it.
    normalEliminate = player.useEquipType == EquipEffectType::Invalid;
    const PieceSelection& selection = PieceSelection::Instance();
    one = normalEliminate ? selection.selectedItemCache : player.useEquipSelectItem;
    other = normalEliminate ? selection.targetItem : player.useEquipSelectOtherItem;
    if (one) one->OnSelected(false);
    player.eliminatingCount = 0;
}

void Eliminating::OnLeave() {
    PieceSelection::Instance().ResetSelect();
    Player().ForgetBooster();
    // The scheduled callbacks hold this state's pointer, so those still pending must not run once
    // the state has been left. The list also holds handles of events that have already run, since
    // Schedule only appends.
    for (const auto& event : std::exchange(scheduled_, {})) EventDelayManger::Instance().Delete(event);
}

void Eliminating::Update(float /*deltaTime*/) {
    // The exchange sets the flag and returns its old value, so the action starts on the first
    // update after OnEnter and not again.
    if (std::exchange(eliminate, true)) return;
    if (!one) return OnSwapBackCallBack();
    if (normalEliminate) return one->SwapItem(*other, Then(&Eliminating::OnSwapCallBack));

    LocalDataBase& save = LocalDataBase::Instance();
    // A plain swap has returned above, so only a booster gets as far as passing a tutorial step.
    save.PassBoardTutorialStep();
    StartBooster(Player().useEquipType);
}

void Eliminating::Schedule(EventCallback callback, float delaySeconds) {
    scheduled_.push_back(EventDelayManger::Instance().CreateEvent(std::move(callback), delaySeconds));
}

void Eliminating::StartBooster(EquipEffectType effect) {
    switch (effect) {
        case EquipEffectType::Hammer:
        case EquipEffectType::BombRow:
        case EquipEffectType::BombCol:
        case EquipEffectType::BomEffect:
            // PlayAnimation returns the delay after which the booster's effect on the board is
            // due.
            return Schedule(Then(&Eliminating::Strike),
                            BoosterBar::Current().PlayAnimation(effect, one->Object()));
        case EquipEffectType::Bomb_SameCor:
            return Map::Instance().RemoveAllItemsBySameColor(one->tab_id(),
                                                             Then(&Eliminating::OnEliminateNotCheck));
        case EquipEffectType::Exchange: return one->SwapItem(*other, Then(&Eliminating::OnSwapCallBack));
        default: return OnSwapBackCallBack();
    }
}

void Eliminating::Strike() {
    // The effect is read again when the animation is over, which works because the booster is not
    // forgotten before OnLeave.
    const EquipEffectType effect = Player().useEquipType;
    if (effect == EquipEffectType::Hammer) {
        Map::Instance().RemoveOneSelectedItem(*one, Then(&Eliminating::OnEliminateNotCheck));
    } else {
        Map::Instance().RemoveRowOrColItems(*one, Then(&Eliminating::OnEliminateNotCheck), effect);
    }
}

void Eliminating::OnSwapCallBack() {
    Map& map = Map::Instance();
    const CellState first = one->staySquare->State();
    const SwapType type = ClassifySwap(first, other->staySquare->State());
    // Only a Normal swap has to produce a combination. The other types take effect through the
    // pieces themselves, so they go on even when the checked combinations are empty.
    if (type == SwapType::Normal && map.GetCheckedCombines().items.empty()) {
        if (normalEliminate) return one->SwapItem(*other, Then(&Eliminating::OnSwapBackCallBack));
        // The exchange booster leaves its pieces where they are, unless it has brought fruit to the bottom.
        if (!map.CanDropItemsOneSquare()) return OnSwapBackCallBack();
    }
    // The move is paid for after every exit for a fruitless swap, so a swap that is taken back
    // costs nothing.
    SpendMove();
    const EventCallback cascade = Then(&Eliminating::OnEliminateNotCheck);
    switch (type) {
        case SwapType::Miracle2Other:
            // The wild piece goes first in the arguments, whichever of the two the player picked
            // first.
            if (first.IsWild()) return map.ChangedToSameTypeAndRemove(cascade, *one, *other);
            return map.ChangedToSameTypeAndRemove(cascade, *other, *one);
        case SwapType::Miracle2Miracle: return map.RemoveAllItems(cascade);
        case SwapType::Specital2Specital: return map.RemoveItemsBySpecital(cascade, *one, *other);
        case SwapType::Normal: return cascade();
    }
}

// The hint may be stale after an exchange, and the board may even be dead.
void Eliminating::OnSwapBackCallBack() {
    using enum EliminateProcedureType;
    GoTo(normalEliminate ? PROCEDURE_WAITING_INPUT : PROCEDURE_CHECK_HITS);
}

void Eliminating::SpendMove() const {
    LevelData& level = LevelData::Instance();
    // Boosters are free, and levels with another kind of limit are not charged per swap. The
    // guide's count of moves rises only together with the charge.
    if (!normalEliminate || level.type != CopyType::MoveLimit) return;
    MissionManager::Instance().ChangeLimit(-1);
    ++level.guildWaitInputCount;
}

void Eliminating::OnEliminateNotCheck() {
    Map::Instance().EliminateFromCheck(Then(&Eliminating::OnEliminateCombineCallBack));
}

void Eliminating::OnEliminateCombineCallBack() {
    Map& map = Map::Instance();
    map.CalculateCurrentEleAndSqu();
    map.AddSquareWithSameId();
    map.MoveSquareToOtherPos();
    if (LevelData::Instance().mode == CopyMode::TAFANG) return TFYXMove();
    EliminateAgain();
}

void Eliminating::TFYXMove() {
    const int steps = Map::Instance().TFYXCanMove();
    // With no steps to take, tfyxState stays NONE, but the attacks still get their turn.
    if (steps <= 0) return TFDRMove();
    tfyxState = TFYXState::CANMOVE;
    // With three steps, the hero moves at beats 0, 1 and 2, and the attacks follow at beat 3.
    for (int step = 0; step < steps; ++step) Schedule(Then(&Eliminating::TFYXMove0), BeatSeconds(step));
    Schedule(Then(&Eliminating::TFDRMove), BeatSeconds(steps));
}

void Eliminating::TFYXMove0() {
    // Once the end has been reached, the steps still on the timeline do nothing.
    if (tfyxState != TFYXState::ENDPOINT && Map::Instance().TFYXMove()) tfyxState = TFYXState::ENDPOINT;
}

void Eliminating::TFDRMove() {
    Map& map = Map::Instance();
    std::vector<AttackModel> attacks;
    // A hero at the end point is not attacked: the list stays empty and the second cascade starts
    // at once.
    if (tfyxState != TFYXState::ENDPOINT) map.TFDRmove(attacks);
    if (attacks.empty()) return EliminateAgain();

    // Each attack counts as one point: three attacks on a square_hp of 3 mean DEAD, two do not.
    // The verdict is only noted here, so the attacks are still shown before it takes effect.
    if (std::ssize(attacks) >= map.GetTFYX()->square_hp) tfyxState = TFYXState::DEAD;
    // Each event takes its own copy of the attack, because the local list is gone by the time it
    // runs.
    for (size_t i = 0; i < attacks.size(); ++i)
        Schedule([attack = attacks[i]] { attack.Cast0(); }, BeatSeconds(i));
    Schedule(Then(&Eliminating::EliminateAgain), BeatSeconds(attacks.size()));
}

void Eliminating::EliminateAgain() {
    Map::Instance().EliminateFromCheck(Then(&Eliminating::OnCombineCallBack));
}

void Eliminating::OnCombineCallBack() {
    // Only CANMOVE counts as a move worth a tip. A hero that has died or arrived goes to the
    // decision without one.
    GuideAfterMove(tfyxState == TFYXState::CANMOVE, Then(&Eliminating::EliStateChange));
}

void Eliminating::EliStateChange() {
    using enum EliminateProcedureType;
    // A tip may be clicked after the level has been restarted.
    if (!Player().GetEliminateProcedureManager().IsIn(PROCEDURE_ELIMINATING)) return;
    switch (tfyxState) {
        case TFYXState::DEAD: return GoTo(PROCEDURE_DEFEATED);
        case TFYXState::ENDPOINT: return GoTo(PROCEDURE_PREVICTORY);
        default: return Player().CheckWin();
    }
}

}  // namespace lumaloo
