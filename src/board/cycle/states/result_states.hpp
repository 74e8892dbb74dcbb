#pragma once

#include "board/cycle/procedure.hpp"

// The states of a level that has been decided.
namespace lumaloo {

/// The bonus: the specials left on the board are fired, then the moves left become more of them.
class EliminateProcedurePreVictory : public Procedure<EliminateProcedureType::PROCEDURE_PREVICTORY> {
public:
    void OnEnter() override;
    void Update(float deltaTime) override;

private:
    enum class PreVictoryState { None, ShowSpec, ShowSpecDone, ShowMissionComplete, ShowStep, UseStep, End };

    void Celebrate(const char* sprite, PreVictoryState next);
    void StartBonus();

    PreVictoryState state = PreVictoryState::None;
    /// How long each of the two celebrations shows, and how long the current one has.
    float duration = 1;
    float startTime = 0;
};

/// Stores the result, opens the next level and shows the victory page.
class EliminateProcedureVictory : public Procedure<EliminateProcedureType::PROCEDURE_VICTORY> {
public:
    void OnEnter() override;
    void Update(float deltaTime) override;
};

class EliminateProcedurePreDefeated : public Procedure<EliminateProcedureType::PROCEDURE_PREDEFEATED> {
public:
    void OnEnter() override;
    void Update(float deltaTime) override;
};

class EliminateProcedureDefeated : public Procedure<EliminateProcedureType::PROCEDURE_DEFEATED> {
public:
    void OnEnter() override;
    void Update(float deltaTime) override;
};

/// Takes the board down, and stays until the player leaves or restarts.
class EliminateProcedureEnd : public Procedure<EliminateProcedureType::PROCEDURE_END> {
public:
    void OnEnter() override { process = false; }
    void Update(float deltaTime) override;

private:
    bool process = false;
};

}  // namespace lumaloo
