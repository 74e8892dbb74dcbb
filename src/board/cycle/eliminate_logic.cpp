/*
 * Ties the level to the scene: the game root's coming and going starts and ends it, and frames
 * reach the player only while it is gaming. StartEleminate just readies the level. The clock and
 * the first hit check wait for StartEleCheckHits.
 */
#include "board/cycle/eliminate_logic.hpp"

#include "board/goals/mission_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/roots/scene_manager.hpp"

namespace lumaloo {

void EliminateLogic::FollowRoots(SceneManager& roots) {
    roots.onGameEntered.Connect(*this, [this] { StartEleminate(); });
    roots.onGameEnding.Connect(*this, [this] { EndEleminate(); });
}

void EliminateLogic::StartEleminate() {
    if (!m_Player.Init()) Log::Error("Init Failed！");
}

void EliminateLogic::EndEleminate() {
    m_Player.OnDestroy();
    StopTimeTick();
}

void EliminateLogic::StartEleCheckHits() {
    StartTimeTick();
    m_Player.GetEliminateProcedureManager().ChangProcedure(EliminateProcedureType::PROCEDURE_CHECK_HITS);
}

void EliminateLogic::StartTimeTick() {
    // Cancelling first keeps a second start from leaving two repeating calls, which would count
    // the limit down twice as fast.
    CancelInvokes();
    m_Player.starttimeTick = true;
    InvokeRepeating(1, 1, [this] { TimeTick(); });
}

void EliminateLogic::StopTimeTick() {
    m_Player.starttimeTick = false;
    CancelInvokes();
}

void EliminateLogic::TimeTick() {
    // The clock also runs in levels limited by moves, where the same limit counts moves and must
    // not shrink with time.
    if (!LevelData::Instance().IsTimed()) return;
    MissionManager& missions = MissionManager::Instance();
    missions.ChangeLimit(-1);
    // A move or a reshuffle that is under way ends first, and the state after it takes the decision.
    if (missions.limitAmount == 0 && m_Player.WaitsForInput()) m_Player.CheckWin();
}

void EliminateLogic::OnFrame(float deltaSeconds) {
    if (m_Player.gaming) m_Player.Update(deltaSeconds);
}

void EliminateLogic::Bind(Binder& bind) {
    bind.Value("moveinDeltaTime", moveinDeltaTime);
    bind.Value("dropDeltaTime", dropDeltaTime);
    bind.Value("createDeltaTime", createDeltaTime);
    bind.Value("dropedSquareDeltaTime", dropedSquareDeltaTime);
    bind.Value("FlyDeltaTime", FlyDeltaTime);
    bind.Value("localTipMoveDeltaTime", localTipMoveDeltaTime);
}

}  // namespace lumaloo
