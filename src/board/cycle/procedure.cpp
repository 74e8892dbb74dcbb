/*
 * Holds the states of the move cycle and switches between them. The manager creates them once,
 * keyed by the type they report, and reuses them for each level. A state reaches the player and
 * requests the next state through the manager it was given in Init, so Player and GoTo must not be
 * called before that.
 */
#include "board/cycle/procedure.hpp"

#include "board/cycle/states/eliminating_state.hpp"
#include "board/cycle/states/intro_states.hpp"
#include "board/cycle/states/result_states.hpp"
#include "board/cycle/states/search_states.hpp"
#include "board/cycle/states/waiting_state.hpp"

namespace lumaloo {

bool EliminateProcedureBase::Init(EliminateProcedureManager& manager) {
    manager_ = &manager;
    return true;
}

EliminatePlayer& EliminateProcedureBase::Player() const {
    return manager_->GetEliminatePlayer();
}

void EliminateProcedureBase::GoTo(EliminateProcedureType type) const {
    manager_->ChangProcedure(type);
}

template <class... States>
void EliminateProcedureManager::Register() {
    const auto add = [this](std::unique_ptr<EliminateProcedureBase> state) {
        const EliminateProcedureType type = state->GetProcedureType();
        // Should two states report the same type, emplace keeps the first and drops the second.
        m_ProcedureList.emplace(type, std::move(state));
    };
    (add(std::make_unique<States>()), ...);
}

EliminateProcedureManager::EliminateProcedureManager(EliminatePlayer& player) : m_Player(player) {
    // A type left out of this list makes ChangProcedure throw, as at finds no state for it.
    Register<EliminateProcedureResourceLoad, EliminateProcedureProduceMission, EliminateProcedureCheckHit,
             EliminateProcedureWaitingForInput, EliminateProcedureEliminating, EliminateProcedureNoMatch,
             EliminateProcedureVictory, EliminateProcedureDefeated, EliminateProcedurePreDefeated,
             EliminateProcedurePreVictory, EliminateProcedureEnd, EliminateProcedureEquipReset,
             EliminateProcedureFontStory>();
}

bool EliminateProcedureManager::Init() {
    for (const auto& [type, state] : m_ProcedureList) {
        if (!state->Init(*this)) return false;
    }
    m_CurrentProcedure = nullptr;
    return true;
}

void EliminateProcedureManager::Update(float deltaTime) {
    // Init leaves no state current, so a level's first frame enters the loading state here and
    // then updates it.
    if (!m_CurrentProcedure) ChangProcedure(EliminateProcedureType::PROCEDURE_RESOURCE_LOAD);
    m_CurrentProcedure->Update(deltaTime);
}

void EliminateProcedureManager::ChangProcedure(EliminateProcedureType type) {
    // Asking for the current state does not restart it; OnEnter runs again only after another
    // state has been entered, or after Init.
    if (IsIn(type)) return;
    if (m_CurrentProcedure) m_CurrentProcedure->OnLeave();
    // Set before OnEnter, so that a state which moves on from there leaves the later state
    // current.
    m_CurrentProcedure = m_ProcedureList.at(type).get();
    m_CurrentProcedure->OnEnter();
}

bool EliminateProcedureManager::Decided() const {
    using enum EliminateProcedureType;
    // The two PRE states count as well, so the outcome is fixed as soon as Decide has chosen it.
    return IsIn(PROCEDURE_PREVICTORY) || IsIn(PROCEDURE_VICTORY) || IsIn(PROCEDURE_PREDEFEATED) ||
           IsIn(PROCEDURE_DEFEATED) || IsIn(PROCEDURE_END);
}

}  // namespace lumaloo
