/*
 * Runs one level from its set-up to the return to the menu. Init resets the states and the
 * counters, after which Update feeds events, delayed events and the current state in each frame.
 * CheckWin either sends the cycle back to the hit check or has Decide pick the outcome by the
 * goals. A restart goes through Init again on the same player.
 */
#include "board/cycle/eliminate_player.hpp"

#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/ports/board_hud.hpp"
#include "engine/core/log.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {

EliminatePlayer::EliminatePlayer(EliminateLogic& logic) : m_EliminateLogic(logic) {
    // Registered here and not in Init, which runs again on a restart and would add the handlers a
    // second time.
    RegisterBoosters();
}

EliminatePlayer& EliminatePlayer::Current() {
    return EliminateLogic::Instance().GetEliminatePlayer();
}

bool EliminatePlayer::Init() {
    if (!m_ProcedureManager.Init()) {
        Log::Error("消除流程初始化错误！");
        return false;
    }
    EffectManager::Instance().Init(*this);
    InitPlayer();
    BoardHud::Current().EnterGame();
    return true;
}

void EliminatePlayer::InitPlayer() {
    const int level = LocalDataBase::Instance().GetSelectCopyLevel();
    buy = won = starttimeTick = produceMapCompleted = false;
    hintItems.clear();
    ForgetBooster();
    getGoldNum = getZhuanshiNum = getPower = 0;
    BoosterBar::Current().InitEquipView(Required(TableManager::GetCopydetailByID(level)).CopyType());
    EventDelayManger::Instance().Init();
    gaming = true;
}

void EliminatePlayer::ForgetBooster() {
    useEquipType = EquipEffectType::Invalid;
    useEquipSelectItem = useEquipSelectOtherItem = nullptr;
}

void EliminatePlayer::Update(float deltaTime) {
    // Events go first, so a booster still finds the board waiting, and the state it switches to
    // gets its update in this same frame.
    EventManager::Instance().Update(deltaTime);
    EventDelayManger::Instance().OrderedUpdate(deltaTime);
    m_ProcedureManager.Update(deltaTime);
}

void EliminatePlayer::OnDestroy() {
    gaming = false;
    EventDelayManger::Instance().Close();
}

void EliminatePlayer::CheckWin() {
    // Without this, a late call could send a decided level back to the hit check.
    if (m_ProcedureManager.Decided()) return;
    const MissionManager& missions = MissionManager::Instance();
    // A timed level goes on for as long as its clock does, whatever has been reached.
    const bool wonEarly = LevelData::Instance().type == CopyType::MoveLimit && missions.IsWin();
    // With the goals reached and 3 left on the limit, a level limited by moves is decided now,
    // while a timed one returns to the hit check until its limit is 0.
    if (wonEarly || missions.limitAmount <= 0) return Decide();
    m_ProcedureManager.ChangProcedure(EliminateProcedureType::PROCEDURE_CHECK_HITS);
}

void EliminatePlayer::Decide() {
    using enum EliminateProcedureType;
    m_ProcedureManager.ChangProcedure(MissionManager::Instance().IsWin() ? PROCEDURE_PREVICTORY
                                                                         : PROCEDURE_PREDEFEATED);
}

void EliminatePlayer::ReturnToMain(bool isTongGuan) {
    LocalDataBase& save = LocalDataBase::Instance();
    save.equipGuild = false;
    Map::Instance().MapOver();
    WidgetBufferManager::Instance().ClearObjs();
    EffectManager::Instance().DestroyEffect();
    SoundEffect::Instance().ClearSounds();
    save.ClearTmpData();
    BoardHud::Current().ExitGame();
    SceneManager::Instance().GameToUI();
    if (isTongGuan) BoxManager::Instance().ShowMessageTip("您已通关，感谢您的支持！敬请期待Lumaloo2.0！");
}

void EliminatePlayer::ReStartLevel() {
    constexpr int kRestartDiamonds = 5;
    // Init resets the starttimeTick flag but does not cancel the repeating call, so the old clock
    // would run on into the new intro.
    m_EliminateLogic.StopTimeTick();
    LocalDataBase::Instance().DecreaseDataNum(DataType::zhuanshi, kRestartDiamonds);
    Map::Instance().MapOver();
    LocalDataBase::Instance().ClearTmpData();
    Init();
}

}  // namespace lumaloo
