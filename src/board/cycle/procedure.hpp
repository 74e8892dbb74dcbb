#pragma once

#include <map>
#include <memory>

#include "engine/core/ref.hpp"

namespace lumaloo {

class EliminatePlayer;
class EliminateProcedureManager;

enum class EliminateProcedureType {
    PROCEDURE_RESOURCE_LOAD = 0,
    PROCEDURE_PRODUCEMISSION = 1,
    PROCEDURE_CHECK_HITS = 2,
    PROCEDURE_WAITING_INPUT = 3,
    PROCEDURE_ELIMINATING = 4,
    PROCEDURE_NOMATCHING = 5,
    PROCEDURE_VICTORY = 6,
    PROCEDURE_DEFEATED = 7,
    PROCEDURE_PREDEFEATED = 8,
    PROCEDURE_PREVICTORY = 9,
    PROCEDURE_END = 10,
    EliminateProcedureEquipReset = 11,
    EliminateProcedureFontStory = 12,
};

/// A state of the move cycle. It lives as long as the scene and resets what it needs in `OnEnter`.
class EliminateProcedureBase : public Tracked {
public:
    virtual ~EliminateProcedureBase() = default;

    virtual EliminateProcedureType GetProcedureType() const = 0;
    virtual bool Init(EliminateProcedureManager& manager);
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void Update(float /*deltaTime*/) {}

protected:
    EliminatePlayer& Player() const;
    void GoTo(EliminateProcedureType type) const;

private:
    EliminateProcedureManager* manager_ = nullptr;
};

/// The base of the state that is registered under a type.
template <EliminateProcedureType kType>
class Procedure : public EliminateProcedureBase {
public:
    EliminateProcedureType GetProcedureType() const final { return kType; }
};

/// The state machine of the move cycle.
class EliminateProcedureManager {
public:
    explicit EliminateProcedureManager(EliminatePlayer& player);

    /// Readies the states for a level and leaves none current, without `OnLeave`.
    bool Init();
    void Update(float deltaTime);
    /// Does nothing when that state is the current one.
    void ChangProcedure(EliminateProcedureType type);

    /// Null before a level's first frame.
    EliminateProcedureBase* GetActiveProcedure() const { return m_CurrentProcedure; }
    bool IsIn(EliminateProcedureType type) const {
        return m_CurrentProcedure && m_CurrentProcedure->GetProcedureType() == type;
    }
    /// The level has been won or lost.
    bool Decided() const;
    EliminatePlayer& GetEliminatePlayer() const { return m_Player; }

private:
    template <class... States>
    void Register();

    EliminatePlayer& m_Player;
    EliminateProcedureBase* m_CurrentProcedure = nullptr;
    std::map<EliminateProcedureType, std::unique_ptr<EliminateProcedureBase>> m_ProcedureList;
};

}  // namespace lumaloo
