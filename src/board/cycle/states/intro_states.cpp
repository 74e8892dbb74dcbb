/*
 * Takes a level from loading to the point where the search for a move can start. The level and its
 * goals are loaded on entering the mission state, whose Update then advances by at most one
 * animation state per frame, waiting for the map, the HUD or a click on the guide. The story state
 * comes last and starts the search itself if there is nothing to tell.
 */
#include "board/cycle/states/intro_states.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/cycle/tutorials.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/ports/board_hud.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {

void EliminateProcedureResourceLoad::Update(float /*deltaTime*/) {
    GoTo(EliminateProcedureType::PROCEDURE_PRODUCEMISSION);
}

void EliminateProcedureProduceMission::OnEnter() {
    LevelData& level = LevelData::Instance();
    // The level has to be loaded first, as InitScore takes its goals and limit from it.
    level.LoadDataFromLocal(LocalDataBase::Instance().GetSelectCopyLevel());
    MissionManager::Instance().InitScore(level.requestMissions, level.limitAmount);
    BoardHud::Current().ShowLevel();
    preMissionGuild = false;
    state = AnimationState::None;
}

void EliminateProcedureProduceMission::Update(float /*deltaTime*/) {
    BoardHud& hud = BoardHud::Current();
    switch (state) {
        case AnimationState::None:
            state = AnimationState::LoadResource;
            Player().StartGeneMap();
            Map::Instance().LoadMap();
            break;
        case AnimationState::LoadResource:
            // The intro waits here until the board has been built.
            if (!Player().produceMapCompleted) break;
            state = AnimationState::PreMissionShow;
            hud.PlayPreMissionAnimation();
            break;
        case AnimationState::PreMissionShow:
            if (!hud.PreMissionCompleted()) break;
            state = AnimationState::MieSheepShow;
            hud.PlayMissionAnimation();
            hud.PlayMieSheepAnimation();
            break;
        case AnimationState::MieSheepShow:
            if (hud.MieSheepCompleted()) state = AnimationState::Ready;
            break;
        case AnimationState::Ready:
            state = AnimationState::End;
            // The result says whether the guide is showing; End then holds the level back until
            // the click clears the flag.
            preMissionGuild = GuideFirstGoal([this] { preMissionGuild = false; });
            break;
        case AnimationState::End:
            if (!preMissionGuild) GoTo(EliminateProcedureType::EliminateProcedureFontStory);
            break;
    }
}

void EliminateProcedureFontStory::OnEnter() {
    // TellStory is not called for a level without stories. It may also return false, and both
    // cases start the search right away.
    const bool told = !LevelData::Instance().font_storys.empty() && BoardHud::Current().TellStory();
    if (!told) EliminateLogic::Instance().StartEleCheckHits();
}

}  // namespace lumaloo
