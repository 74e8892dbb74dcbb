#pragma once

#include "board/cycle/procedure.hpp"

// The states that see to it that the player has a move.
namespace lumaloo {

/// Looks for a move, which becomes the hint.
class EliminateProcedureCheckHit : public Procedure<EliminateProcedureType::PROCEDURE_CHECK_HITS> {
public:
    void Update(float deltaTime) override;
};

/// Announces a dead board and reshuffles it. When even that leaves no move, the level ends as it stands.
class EliminateProcedureNoMatch : public Procedure<EliminateProcedureType::PROCEDURE_NOMATCHING> {
public:
    void OnEnter() override;
    void Update(float deltaTime) override;

private:
    /// The seconds until the reshuffle begins.
    float animationTimeDelta = 0;
};

/// The reshuffle booster.
class EliminateProcedureEquipReset : public Procedure<EliminateProcedureType::EliminateProcedureEquipReset> {
public:
    void OnEnter() override;
    void Update(float deltaTime) override;
};

}  // namespace lumaloo
