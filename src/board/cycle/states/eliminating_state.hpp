#pragma once

#include <vector>

#include "board/cycle/procedure.hpp"
#include "board/ports/booster_bar.hpp"
#include "foundation/timing/timeline.hpp"

namespace lumaloo {

/// One move: the swap or booster, its cascade, the blockers' turn, the tower-defence turn, one more
/// cascade, and the decision.
class EliminateProcedureEliminating : public Procedure<EliminateProcedureType::PROCEDURE_ELIMINATING> {
public:
    void OnEnter() override;
    void OnLeave() override;
    void Update(float deltaTime) override;

private:
    /// How the hero fares in this move.
    enum class TFYXState { NONE, CANMOVE, ENDPOINT, DEAD };

    using Step = void (EliminateProcedureEliminating::*)();

    EventCallback Then(Step step) {
        return [this, step] { (this->*step)(); };
    }
    void Schedule(EventCallback callback, float delaySeconds);

    void StartBooster(EquipEffectType effect);
    void Strike();
    void OnSwapCallBack();
    void OnSwapBackCallBack();
    void SpendMove() const;
    void OnEliminateNotCheck();
    void OnEliminateCombineCallBack();
    void TFYXMove();
    void TFYXMove0();
    void TFDRMove();
    void EliminateAgain();
    void OnCombineCallBack();
    void EliStateChange();

    /// This move's action has been started.
    bool eliminate = false;
    /// The action is a plain swap, the only one that costs a move.
    bool normalEliminate = false;
    TFYXState tfyxState = TFYXState::NONE;
    Ref<UIEliminateItemView> one;
    Ref<UIEliminateItemView> other;
    /// What this move has put on the timeline.
    std::vector<EventDelayManger::Handle> scheduled_;
};

}  // namespace lumaloo
