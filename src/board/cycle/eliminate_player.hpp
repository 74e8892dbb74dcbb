#pragma once

#include <memory>
#include <vector>

#include "board/cycle/procedure.hpp"
#include "board/ports/booster_bar.hpp"
#include "board/rules/cell.hpp"

namespace lumaloo {

class EffectBase;
class EliminateLogic;
class EventArgs;
enum class EventDefine;

/// The level being played: its state machine, its hint, the booster at work and what has been won.
class EliminatePlayer : public Tracked {
public:
    explicit EliminatePlayer(EliminateLogic& logic);

    /// The player of the scene's `EliminateLogic`.
    static EliminatePlayer& Current();

    EliminateProcedureManager& GetEliminateProcedureManager() { return m_ProcedureManager; }
    bool WaitsForInput() const {
        return gaming && m_ProcedureManager.IsIn(EliminateProcedureType::PROCEDURE_WAITING_INPUT);
    }

    bool Init();
    void Update(float deltaTime);
    void OnDestroy();
    /// Decides whether play goes on, or the level is won or lost.
    void CheckWin();
    /// Ends the level as it stands, because no further move can be made.
    void Decide();

    /// `isTongGuan`: the last level of the game has just been won.
    void ReturnToMain(bool isTongGuan);
    void ReStartLevel();

    /// The next move is a plain swap again.
    void ForgetBooster();
    void StartGeneMap() { produceMapCompleted = false; }
    void EndGeneMap() { produceMapCompleted = true; }

    /// The pieces of the move that the last search found; the first one moves toward `diction`.
    std::vector<Ref<UIEliminateItemView>> hintItems;
    SwipeDirection diction = SwipeDirection::Up;

    EquipEffectType useEquipType = EquipEffectType::Invalid;
    Ref<UIEliminateItemView> useEquipSelectItem;
    Ref<UIEliminateItemView> useEquipSelectOtherItem;

    /// More moves or seconds were bought in this level.
    bool buy = false;
    bool starttimeTick = false;
    // Coins, diamonds and stamina collected on the board, which the victory page pays out.
    int getGoldNum = 0;
    int getZhuanshiNum = 0;
    int getPower = 0;

    /// The flying and the spinning effect, which the pre-level page takes from the effect cache.
    std::shared_ptr<EffectBase> flyIns;
    std::shared_ptr<EffectBase> xuanZhuanIns;

    /// The outcome, once the level has been decided.
    bool won = false;
    bool produceMapCompleted = false;
    /// Pieces removed in this move and its cascades.
    int eliminatingCount = 0;
    bool gaming = false;

private:
    void InitPlayer();

    // The handlers of the booster events (booster_events.cpp).
    void RegisterBoosters();
    void UseHammer(EventDefine type, const EventArgs& args);
    void UseBomb_SameCor(EventDefine type, const EventArgs& args);
    void UseBombRow(EventDefine type, const EventArgs& args);
    void UseBombCol(EventDefine type, const EventArgs& args);
    void UseBombEffect(EventDefine type, const EventArgs& args);
    void ExchangeEle(EventDefine type, const EventArgs& args);
    void UseResetItem(EventDefine type, const EventArgs& args);
    void UseStep();
    void UsedesStep();
    void Useadd_time_30s();
    void ApplyBooster(EquipEffectType effect, const EventArgs& pieces);

    EliminateLogic& m_EliminateLogic;
    EliminateProcedureManager m_ProcedureManager{*this};
};

}  // namespace lumaloo
