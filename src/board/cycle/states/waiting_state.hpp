#pragma once

#include "board/cycle/procedure.hpp"

namespace lumaloo {

class SceneObject;

/// Waits for the player's swap or booster, and shows the hint when that takes long.
class EliminateProcedureWaitingForInput : public Procedure<EliminateProcedureType::PROCEDURE_WAITING_INPUT> {
public:
    void OnEnter() override;
    void OnLeave() override;
    void Update(float deltaTime) override;

    /// Nothing, as a video starts.
    void OnPlay(SceneObject& /*button*/) {}
    /// Thirty more seconds in a timed level, else five more moves, for a finished video. Unlike the
    /// last-chance offer it gives no booster and says nothing.
    void OnPlayDone();

private:
    void CheckHint(float deltaTime);
    void CheckSelection();

    /// The seconds until the hint shows; it goes on counting below zero, for the reminders.
    float timeHintNextMove = 0;
};

}  // namespace lumaloo
