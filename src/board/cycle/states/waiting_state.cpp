/*
 * Waits for the player while the hint timer runs, and watches the selection for a swap. Entering
 * the state restarts the timer, may offer a video for more time or moves, and points the guide at
 * the hinted move. Each update then checks the timer, the selection, the level's limit and the
 * booster tutorial in turn.
 */
#include "board/cycle/states/waiting_state.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "board/cycle/tutorials.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "board/ports/board_guide.hpp"
#include "board/ports/board_hud.hpp"
#include "board/ports/welfare_offer.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/boxes/box_manager.hpp"

namespace lumaloo {
namespace {

constexpr int kHintSeconds = 10;
constexpr int kLastChanceSeconds = 10;
constexpr int kLastChanceMoves = 5;
constexpr int kVideoSeconds = 30;
constexpr int kVideoMoves = 5;

void OfferLastChance() {
    LevelData& level = LevelData::Instance();
    const bool timed = level.IsTimed();
    const int left = MissionManager::Instance().limitAmount;
    // Only an exact match counts: entering with 5 moves left brings up the offer, entering with 4
    // does not. The flag keeps it from coming up again while it is set.
    if (level.lastAnimationShow || left != (timed ? kLastChanceSeconds : kLastChanceMoves)) return;
    level.lastAnimationShow = true;
    BoardHud::Current().PlayLastTip();
    BoxManager::Instance().CreatTwoButtonBox(
        timed ? "观看完整广告可增加30秒时间" : "观看完整广告可增加5步和随机道具",
        [timed] { WelfareOffer::Current().PlayWelfareAd(timed); });
}

// A missing piece, or one without a square, counts as unable to move, so callers may pass an empty
// selection.
bool CanMove(const Ref<UIEliminateItemView>& piece) {
    return piece && piece->staySquare && piece->staySquare->State().CanMoveItemOut();
}

}  // namespace

void EliminateProcedureWaitingForInput::OnEnter() {
    timeHintNextMove = kHintSeconds;
    OfferLastChance();
    GuideHintedMove(Player());
}

void EliminateProcedureWaitingForInput::OnLeave() {
    BoardGuide::Current().HideGuide();
}

void EliminateProcedureWaitingForInput::Update(float deltaTime) {
    CheckHint(deltaTime);
    for (const Ref<UISquareView>& square : Map::Instance().Squares()) {
        UIEliminateItemView* piece = square->item.Get();
        if (piece && !piece->Animating()) piece->IdleAnimation();
    }
    BoosterBar::Current().UpdateEquipNumUI();
    CheckSelection();
    // A timer bomb or a swap that came to nothing may have seen a timed level's last second out, and with
    // its goals met that level is won.
    if (MissionManager::Instance().limitAmount <= 0) Player().Decide();
    StepBoosterTutorial();
}

void EliminateProcedureWaitingForInput::OnPlayDone() {
    MissionManager::Instance().ChangeLimit(LevelData::Instance().IsTimed() ? kVideoSeconds : kVideoMoves);
}

void EliminateProcedureWaitingForInput::CheckHint(float deltaTime) {
    // Taken before the subtraction, so that the hint animation starts only on the frame in which
    // the timer reaches zero.
    const bool wasShown = timeHintNextMove <= 0;
    timeHintNextMove -= deltaTime;
    if (timeHintNextMove > 0) return;
    if (!wasShown) {
        for (const Ref<UIEliminateItemView>& piece : Player().hintItems) {
            if (piece) piece->HintAnimation();
        }
    } else if (static_cast<int>(timeHintNextMove) % kHintSeconds == 0) {
        SoundEffect::Instance().PlaySound(SoundEffect::hitTip);
        // The cast drops the fraction, so a whole second's worth of frames would pass the test.
        // Skipping that second gives one sound: at -0.02 it plays and the timer jumps to -1.02,
        // and the next sound comes at about -10, some nine seconds later.
        timeHintNextMove -= 1;
    }
}

void EliminateProcedureWaitingForInput::CheckSelection() {
    PieceSelection& selection = PieceSelection::Instance();
    // Until both pieces are chosen and free to move, the selection is left as it is.
    if (!CanMove(selection.selectedItemCache) || !CanMove(selection.targetItem)) return;
    if (GuildForceMove(Player(), *selection.selectedItemCache, *selection.targetItem)) {
        GoTo(EliminateProcedureType::PROCEDURE_ELIMINATING);
    } else {
        // The guide asks for another swap, so the player has to choose again.
        selection.ResetSelect();
    }
}

}  // namespace lumaloo
