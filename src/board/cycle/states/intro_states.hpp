#pragma once

#include "board/cycle/procedure.hpp"

// The states that lead up to a level's first move.
namespace lumaloo {

class EliminateProcedureResourceLoad : public Procedure<EliminateProcedureType::PROCEDURE_RESOURCE_LOAD> {
public:
    void Update(float deltaTime) override;
};

/// Loads the level and its goals, builds the board and plays the intro.
class EliminateProcedureProduceMission : public Procedure<EliminateProcedureType::PROCEDURE_PRODUCEMISSION> {
public:
    void OnEnter() override;
    void Update(float deltaTime) override;

private:
    enum class AnimationState { None, LoadResource, PreMissionShow, MieSheepShow, Ready, End };

    AnimationState state = AnimationState::None;
    /// The guide points at the first goal and has not been clicked yet.
    bool preMissionGuild = false;
};

/// Tells the story that comes before the level.
class EliminateProcedureFontStory : public Procedure<EliminateProcedureType::EliminateProcedureFontStory> {
public:
    void OnEnter() override;
};

}  // namespace lumaloo
