#include "bot/level_play.hpp"

#include "board/components.hpp"
#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "engine/core/clock.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/effects/effect_manager.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

constexpr double kThinkingSeconds = 2;
constexpr double kLongestWaitSeconds = 600;

BotAims CurrentAims() {
    const LevelData& level = LevelData::Instance();
    const Map& map = Map::Instance();
    BotAims aims;
    for (const Mission& goal : level.requestMissions) {
        // In tower defence, goal pieces drive the hero however many have been collected.
        if (level.tfData || MissionManager::Instance().StillNeeded(goal.type) > 0)
            aims.goals.insert(goal.type);
    }
    if (level.tfData) aims.obstacles = {level.tfData->tfDiRenIDs.begin(), level.tfData->tfDiRenIDs.end()};
    for (const Cell cell : map.tafangPath) {
        const UISquareView& square = map.GetSquare(cell);
        if (square.tab_square().CanMove() != 1) aims.obstacles.insert(square.tab_id());
    }
    for (const Ref<UIEliminateItemView>& piece : map.AllPieces()) {
        if (piece->GetBomObj()) aims.timerBombs.push_back(piece->staySquare->Place());
    }
    return aims;
}

}  // namespace

void AddBareBoard() {
    RegisterBoardComponents();
    LocalDataBase::InitCopyDatas();
    SceneObject& game = Scene::Instance().Root().CreateChild("Game");
    game.Add<EliminateLogic>();
    game.CreateChild("Board").Add<Map>();
}

void SelectLevel(int level) {
    if (!TableManager::GetCopydetailByID(level))
        throw MissingError("there is no level " + std::to_string(level));
    LocalDataBase::Instance().SetSelectCopyLevel(level);
    EffectManager& effects = EffectManager::Instance();
    effects.CreateEffectCache();
    EliminatePlayer& player = EliminatePlayer::Current();
    player.flyIns = effects.Copy(EffectManager::kFlyEffectId);
    player.xuanZhuanIns = effects.Copy(EffectManager::kSpinEffectId);
}

std::optional<BotMove> ChooseMoveNow() {
    return ChooseMove(Map::Instance().Snapshot(), CurrentAims());
}

void TapPieces(BotMove move) {
    Map& map = Map::Instance();
    PieceSelection::Instance().ResetSelect();
    for (const Cell cell : {move.from, move.to}) map.PressOnItem(*map.GetSquare(cell).item);
}

bool LevelOver() {
    return EliminatePlayer::Current().GetEliminateProcedureManager().IsIn(
        EliminateProcedureType::PROCEDURE_END);
}

LevelOutcome CurrentOutcome() {
    const MissionManager& missions = MissionManager::Instance();
    const bool won = EliminatePlayer::Current().won;
    return {won, won ? missions.GetResultStart() : 0, missions.completedScore};
}

LevelOutcome PlayOut(const std::function<void()>& step) {
    const Clock& clock = Clock::Instance();
    const EliminatePlayer& player = EliminatePlayer::Current();
    for (double lastMove = clock.RealSeconds(), waitingSince = lastMove; !LevelOver(); step()) {
        const double now = clock.RealSeconds();
        if (now - lastMove > kLongestWaitSeconds) throw std::runtime_error("gave up waiting for the board");
        if (!player.WaitsForInput()) {
            waitingSince = now;
            continue;
        }
        if (!BoxManager::Instance().OpenText().empty()) BoxManager::Instance().RemoveMessageBox();
        if (LevelData::Instance().type == CopyType::TimeLimit && now - waitingSince < kThinkingSeconds)
            continue;
        TapPieces(ChooseMoveNow().value());
        lastMove = now;
    }
    return CurrentOutcome();
}

}  // namespace lumaloo
