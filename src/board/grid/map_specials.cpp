// What paired specials, the wild piece, boosters and the bonus for moves left do to the board.

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/ports/board_hud.hpp"
#include "board/rules/areas.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/audio/sound_effect.hpp"

namespace lumaloo {
namespace {

/// The next spark leaves when the last one has come this far.
constexpr float kLaunchOverlap = 0.75f;

/// Sends a copy of the effect to a piece's cell, and ends when the next one may leave. Without an
/// effect or a start, the arrival is at once.
Task<> SendSpark(Effect prototype, Ref<SceneObject> start, Ref<UIEliminateItemView> piece,
                 std::function<void(UIEliminateItemView&)> onArrival) {
    if (!prototype || !start) co_return onArrival(*piece);
    const Effect spark = prototype->Duplicate();
    spark->LoadResource();
    // The piece may leave its cell while the spark flies, so handle and cell are tested again on
    // landing, and a lost piece is skipped. The callback holds its own copies because this routine
    // can end before the spark does.
    spark->EffectEnd = [piece, onArrival](EffectBase&, SceneObject*, float) {
        if (piece && piece->staySquare) onArrival(*piece);
    };
    spark->PlayBetween(*start, piece->staySquare->Object(), piece->Object());
    // With a durationTime of 2 seconds the caller resumes after 1.5, so sparks overlap in flight.
    co_await Seconds(kLaunchOverlap * spark->durationTime);
}

// SendSpark returns before its spark has landed. Callers wait for this after the last one, or they
// could fire pieces that are not converted yet.
Wait SparksGone(const Effect& prototype) {
    return Seconds(prototype ? prototype->delaydestroyTime : 0);
}

// At least one line variant must exist, so that ChangeToSpec has something to turn the piece into.
bool TakesBonus(const CellState& state) {
    return state.CanEliminateItemByCheck() && !state.IsSpecial() &&
           (state.element->FourElerow() != kNoId || state.element->FourElecol() != kNoId);
}

}  // namespace

// The removals below only work out their cells and end here. The cells are turned into pieces at
// once, before the routine is handed to Run.
void Map::RemoveGroup(const CellList& cells, OnCombinedCallback callback) {
    Run(RemoveCombines({PiecesAt(cells)}), std::move(callback));
}

void Map::RemoveItemsBySpecital(OnCombinedCallback callback, const UIEliminateItemView& source,
                                const UIEliminateItemView& target) {
    RemoveGroup(PairArea(Snapshot(), source.staySquare->Place(), target.staySquare->Place()),
                std::move(callback));
}

void Map::RemoveAllItems(OnCombinedCallback callback) {
    RemoveGroup(WholeBoardArea(Snapshot()), std::move(callback));
}

void Map::RemoveOneSelectedItem(UIEliminateItemView& pitem, OnCombinedCallback callback) {
    RemoveGroup({pitem.staySquare->Place()}, std::move(callback));
}

// An effect other than these three leaves the list empty, and RemoveGroup is still called with it.
void Map::RemoveRowOrColItems(const UIEliminateItemView& pitem, OnCombinedCallback callback,
                              EquipEffectType rowType) {
    const Cell cell = pitem.staySquare->Place();
    CellList cells;
    if (rowType == EquipEffectType::BombRow) cells = GetAffectRowEle(Snapshot(), cell.row);
    if (rowType == EquipEffectType::BombCol) cells = GetAffectColEle(Snapshot(), cell.col);
    if (rowType == EquipEffectType::BomEffect) cells = GetAffectArroundEle(Snapshot(), cell, 1);
    RemoveGroup(cells, std::move(callback));
}

// The id serves only to look up a colour, so two elements that share a colour clear the same area.
void Map::RemoveAllItemsBySameColor(int ele_id, OnCombinedCallback callback) {
    const int color = Required(TableManager::GetElementByID(ele_id)).EleColor();
    RemoveGroup(ColorArea(Snapshot(), color), std::move(callback));
}

void Map::ChangedToSameTypeAndRemove(OnCombinedCallback callback, UIEliminateItemView& miracle,
                                     UIEliminateItemView& speticle) {
    Run(speticle.IsSpecial() ? SpreadSpecial(miracle, speticle) : PullIntoWild(miracle, speticle),
        std::move(callback));
}

// The group begins with the wild piece and takes in the partner's whole colour area. The partner
// itself is not sent flying, but it joins the group when that area lists it.
Task<> Map::PullIntoWild(Ref<UIEliminateItemView> wild, Ref<UIEliminateItemView> partner) {
    const Effect& prototype = EliminatePlayer::Current().xuanZhuanIns;
    const Effect whirl = prototype ? prototype->Duplicate() : nullptr;
    if (whirl && whirl->LoadResource()) whirl->PlayAt(wild->Object());

    Combine group{{wild}};
    for (const auto& piece : PiecesAt(ColorArea(Snapshot(), partner->tab_ele().EleColor()))) {
        if (piece != partner && piece != wild) piece->MoveToTarget(wild->Object());
        group.items.push_back(piece);
    }
    // A flying piece returns to Idle only when its flight finishes, so this lets the last one
    // arrive before the removal starts. The pieces keep their cells all the while.
    co_await Until([this] { return IsAllItemIdleOrNone(); });
    if (whirl) whirl->SetVisible(false);
    co_await RemoveCombines(std::move(group));
}

Task<> Map::SpreadSpecial(Ref<UIEliminateItemView> wild, Ref<UIEliminateItemView> partner) {
    // The partner's kind and id are copied before the first spark leaves, so nothing that happens
    // to the partner later changes what the others become.
    const bool bombs = partner->staySquare->State().Affect() == AffectType::AROUND;
    // Next to a bomb, the others take on the partner's own id. Otherwise a draw for each piece
    // picks row or column; if that variant is kNoId, ChangedInitID leaves the piece plain and
    // FireInPairs passes over it.
    const auto convert = [bombs, bombId = partner->tab_id()](UIEliminateItemView& piece) {
        if (bombs) return piece.ChangedInitID(bombId);
        const bool row = Random::Instance().Range(0, 2) == 0;
        piece.ChangedInitID(row ? piece.tab_ele().FourElerow() : piece.tab_ele().FourElecol());
    };
    const Effect spark = EliminatePlayer::Current().flyIns;
    PieceList changed = PiecesAt(ColorArea(Snapshot(), partner->tab_ele().EleColor()));
    for (const Ref<UIEliminateItemView>& piece : changed) {
        if (piece != partner && piece != wild) co_await SendSpark(spark, wild->Object(), piece, convert);
    }
    co_await SparksGone(spark);
    co_await FireInPairs(std::move(changed));
}

// Takes specials from the front, two at a time, and drops plain pieces on the way. Five specials
// that don't hit each other fire as 2, 2 and 1, with the board settling between the rounds but not
// after the last.
Task<> Map::FireInPairs(PieceList pieces) {
    constexpr size_t kPair = 2;
    while (!pieces.empty()) {
        Combine pair;
        for (; !pieces.empty() && pair.items.size() < kPair; pieces.erase(pieces.begin())) {
            if (pieces.front()->IsSpecial()) pair.items.push_back(pieces.front());
        }
        co_await RemoveCombines(std::move(pair));
        if (pieces.empty()) break;
        co_await OnEliminateAndDrop();
        // The blast of one pair can take pieces that are still waiting. They are dropped here,
        // because the next round dereferences whatever is at the front.
        std::erase_if(pieces,
                      [](const Ref<UIEliminateItemView>& piece) { return !piece || !piece->staySquare; });
    }
}

void Map::RemoveSpec(OnCombinedCallback callback) {
    Run(OnRemoveSpec(), std::move(callback));
}

// Unlike FireInPairs, this fires all the specials as one group and lets the board settle once.
Task<> Map::OnRemoveSpec() {
    co_await RemoveCombines({PiecesAt(Snapshot().Where(std::mem_fn(&CellState::IsSpecial)))});
    co_await OnEliminateAndDrop();
}

void Map::UseStep(OnCombinedCallback callback, int stepMax, Effect flyIns) {
    Run(OnUseStep(stepMax, std::move(flyIns)), std::move(callback));
}

Task<> Map::OnUseStep(int stepMax, Effect flyIns) {
    // The limit is charged on arrival. If the piece has left its cell by then, SendSpark skips
    // this and no move is spent on it.
    const auto convert = [](UIEliminateItemView& piece) {
        MissionManager::Instance().ChangeLimit(-1);
        piece.ChangeToSpec();
    };
    PieceList chosen = PiecesAt(Snapshot().Where(TakesBonus));
    Random::Instance().Shuffle(chosen);
    // Cutting a shuffled list makes the choice random. With 3 candidates, a stepMax of 5 keeps 3;
    // a negative one keeps none, where a bare cast would give a huge size.
    chosen.resize(std::min(chosen.size(), static_cast<size_t>(std::max(stepMax, 0))));

    for (const Ref<UIEliminateItemView>& piece : chosen) {
        // A null start is allowed, as SendSpark then converts the piece at once.
        SceneObject* start = BoardHud::Current().FlyStart();
        SoundEffect::Instance().PlaySound(SoundEffect::stepToEffect);
        co_await SendSpark(flyIns, start, piece, convert);
    }
    co_await SparksGone(flyIns);
    co_await FireInPairs(std::move(chosen));
}

}  // namespace lumaloo
