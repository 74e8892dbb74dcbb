/*
 * Carries a piece from the pool through its changes of element to its removal. Loading ties it to
 * a cell and a table row, and a change of element rebuilds its record, sprite and overlays.
 * Destroy hits the layers first; if the piece itself goes, it pays the rewards, bursts and then
 * sets off the pieces in its chain. DestroyObj hands the piece back to the pool. Presses and drags
 * reach the map only while EliminatePlayer waits for input.
 */
#include "board/grid/piece_view.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/goals/rewards.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "board/grid/pooled.hpp"
#include "board/grid/row_effects.hpp"
#include "board/ports/board_hud.hpp"
#include "board/rules/areas.hpp"
#include "engine/animation/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "ui/input/event_listener.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kBombTemplate = "Game/zhadan";
constexpr std::string_view kFrameTemplate = "Game/texiaoyuansutexiao1";
constexpr std::string_view kLineTemplate = "Game/texiaoyuansu2";

// The depths of the overlays, counted from the piece's.
constexpr int kFrameDepth = -2;
constexpr int kLineDepth = -1;
constexpr int kBombDepth = 1;

constexpr float kFuseSeconds = 10;
/// The RewardIdInCopy of a piece that gives moves or seconds.
constexpr int kLimitReward = 0;

SceneObject& AddOverlay(std::string_view templateName, SceneObject& container, int depth) {
    SceneObject& overlay = TakeWidget(templateName, container);
    overlay.depth = depth;
    return overlay;
}

}  // namespace

UIEliminateItemView& UIEliminateItemView::Load(UISquareView& square, int elementId, SceneObject& parent) {
    UIEliminateItemView& piece = TakePooled<UIEliminateItemView>(parent);
    piece.LoadInit(elementId, square);
    return piece;
}

// A reused piece may still carry a target or a highlight, so both are cleared. The cell is set
// before the element, because the depth and the name are skipped for a piece without one.
void UIEliminateItemView::LoadInit(int elementId, UISquareView& square) {
    staySquare = square;
    square.item = this;
    targetSquare = nullptr;
    Object().position = square.SquarePosition();
    OnSelected(false);
    SetCurrentTabID(elementId);
    state = UIEliminateItemState::Idle;
}

void UIEliminateItemView::SetCurrentTabID(int elementId) {
    row_ = &Required(TableManager::GetElementByID(elementId));
    itemObject = {elementId, RemovalEffects(*row_), EffectManager::Instance().Copy(row_->ProduceParticle())};
    // A goal taken as the pivot of a match belongs to the old element. TakeCollectiveGoal
    // therefore has to be called after a change, not before it.
    CollectiveMissionid = kNoId;
    CollectiveMissionnum = 0;
    UpdateItemSprite();
}

void UIEliminateItemView::ChangedInitID(int elementId) {
    if (elementId == kNoId) return;
    SetCurrentTabID(elementId);
    if (itemObject.produceParticle) itemObject.produceParticle->PlayAt(*ContainerObj);
}

void UIEliminateItemView::ChangeToSpec() {
    std::vector<int> variants{row_->FourElecol(), row_->FourElerow()};
    // A variant that the element lacks is kNoId. With both missing, the piece stays as it is.
    std::erase(variants, kNoId);
    if (!variants.empty()) ChangedInitID(Random::Instance().Pick(variants));
}

void UIEliminateItemView::TakeCollectiveGoal() {
    if (row_->CollectiveMissionid() == kNoId) return;
    CollectiveMissionid = row_->CollectiveMissionid();
    CollectiveMissionnum = row_->CollectiveMissionnum();
}

void UIEliminateItemView::UpdateItemSprite() {
    sprite->SetSprite(row_->NormalSprite());
    sprite->MakePixelPerfect();
    UpdateEleDepth();
    Rename();

    // The old overlays go back first, or the handles would be overwritten and the old frame would
    // stay on the piece.
    RemoveSpecialOverlays();
    if (IsSpecial()) border = AddOverlay(kFrameTemplate, *ContainerObj, kFrameDepth);
    const auto affect = static_cast<AffectType>(row_->AffectType());
    if (affect == AffectType::ROW || affect == AffectType::COL) {
        line = AddOverlay(kLineTemplate, *ContainerObj, kLineDepth);
        // One template serves both directions. The 0 is set as well, since a widget used before
        // may still be turned.
        line->rotation = affect == AffectType::ROW ? 90 : 0;
    }
}

void UIEliminateItemView::RemoveSpecialOverlays() {
    ReturnWidget(kFrameTemplate, std::exchange(border, nullptr).Get());
    ReturnWidget(kLineTemplate, std::exchange(line, nullptr).Get());
}

void UIEliminateItemView::UpdateEleDepth() {
    if (!staySquare) return;
    const LayerPlace layer = staySquare->State().Place();
    const bool raised = IsSpecial() && layer == LayerPlace::Under;
    Object().depth = raised ? UISquareView::square_item_high_depth : UISquareView::square_item_depth;
    // A blocker that has come onto a piece keeps it out of sight until it goes again.
    Object().tint.a = layer == LayerPlace::NoPiece ? 0 : 1;
}

void UIEliminateItemView::Rename() {
    if (!staySquare) return;
    const Cell place = staySquare->Place();
    Object().name = fmt::format("Item row{0},col{1},type{2}", place.row, place.col, tab_id());
}

void UIEliminateItemView::OnSelected(bool selected) {
    light->SetActive(selected);
}

void UIEliminateItemView::HintAnimation() {
    animation_->Play("ItemHint");
}

void UIEliminateItemView::IdleAnimation() {
    animation_->Play("ItemIdle");
}

void UIEliminateItemView::DropAnimation() {
    animation_->Play("ItemDrop");
}

void UIEliminateItemView::MoveAnimation() {
    animation_->Play("ItemMove");
}

bool UIEliminateItemView::Animating() const {
    return animation_->Playing();
}

// A piece without a cell is ignored, which also ends chains: when two specials lie in each other's
// area, the first is unlinked by Burst before the second tries to destroy it.
void UIEliminateItemView::Destroy() {
    if (!staySquare) return;
    UISquareView& square = *staySquare;
    SoundEffect::Instance().PlaySound(row_->EliminateSound());
    if (!HitLayers(square)) {
        // A wild piece may have pulled it out of the cell that holds on to it.
        Object().position = square.SquarePosition();
        return;
    }
    FireElimilateData();

    // The chain is worked out after the layers are hit but before Burst, while the piece still
    // stands in its cell.
    Map& map = Map::Instance();
    const PieceList chained =
        IsSpecial() ? map.PiecesAt(ChainArea(map.Snapshot(), square.Place())) : PieceList();
    const int removedInMove = ++EliminatePlayer::Current().eliminatingCount;
    Burst();
    BoardHud::Current().ShowTextEffect(removedInMove);
    for (const Ref<UIEliminateItemView>& piece : chained) {
        // One chained piece may have removed another, so the handle is tested at its turn.
        if (piece) piece->Destroy();
    }
}

// The neighbours are hit and a timer bomb is cancelled even when the piece itself stays.
bool UIEliminateItemView::HitLayers(UISquareView& square) {
    for (UISquareView* neighbor : square.GetNeighbors()) {
        if (neighbor->tab_square().DisappearByOther() == 1) neighbor->RemoveBlock(false);
    }
    DeleteBomObj();
    // The row is fetched before RemoveBlock, so the answer is about the layer that was hit and not
    // about what lies beneath it.
    const Tab_Square& cover = square.tab_square();
    if (cover.DisappearBySelf() == 1) square.RemoveBlock(false);
    return cover.EliminateBeforeRemoved() == 1;
}

void UIEliminateItemView::Burst() {
    if (itemObject.particles.empty()) return DestroyObj();

    Map& map = Map::Instance();
    // This counts pieces whose effects are still playing, and falls again when they end. The count
    // of the same name in EliminatePlayer, raised in Destroy, numbers the removed pieces.
    ++map.eliminatingCount;
    map.NoteDeparture(*this);
    Unlink();
    // The piece is hidden but stays out of the pool until its last effect has ended.
    Object().SetActive(false);
    // Set before the first effect plays, so that one ending at once finds the full count. With
    // three effects, the first two endings only count down and the third returns the piece.
    effectsPlaying_ = itemObject.particles.size();
    for (const Effect& effect : itemObject.particles) {
        effect->EffectEnd = [piece = Ref(this)](EffectBase&, SceneObject*, float) {
            if (!piece || --piece->effectsPlaying_ > 0) return;
            --Map::Instance().eliminatingCount;
            piece->DestroyObj();
        };
        effect->PlayAt(Object());
    }
}

// The return to the pool comes last, because handles to the piece read as empty after it. Unlink
// may already have run in Burst or in a drop; a second call does no harm.
void UIEliminateItemView::DestroyObj() {
    state = UIEliminateItemState::None;
    Unlink();
    DeleteBomObj();
    RemoveSpecialOverlays();
    ReturnPooled(*this);
}

void UIEliminateItemView::FireElimilateData() {
    const SceneObject& self = Object();
    AwardScore(self, row_->BaseScore(), row_->ScoreColor());
    AwardGoal(self, row_->ProduceMissionid(), row_->ProduceMissionnum());
    AwardGoal(self, row_->DropMissionid(), row_->DropMissionNum());
    AwardDropBag(self, row_->ProduceDropbagid());
    // An empty icon means that there is nothing to fly to the coins.
    if (const std::string icon = CountCurrency(row_->ProduceDataid()); !icon.empty()) {
        BoardHud::Current().FlyToCoins(self.WorldPosition(), icon);
    }
    // This is kNoId with a count of 0 unless the piece was the pivot of a match.
    AwardGoal(self, CollectiveMissionid, CollectiveMissionnum);
    if (row_->RewardIdInCopy() == kLimitReward) AwardLimit(row_->RewardNumInCopy());
}

void UIEliminateItemView::AddBomObj() {
    // A bomb that is already there goes first, so the fuse starts again and two timers never run
    // for one piece.
    DeleteBomObj();
    bom = AddOverlay(kBombTemplate, *ContainerObj, kBombDepth);
    bomEventDelay = EventDelayManger::Instance().CreateEvent(*this, [this] { BomedSelf(); }, kFuseSeconds);
}

// Only the bomb goes; the piece stays on the board.
void UIEliminateItemView::BomedSelf() {
    Log::Warning("BomSelf");
    MissionManager::Instance().ChangeLimit(-1);
    DeleteBomObj();
}

void UIEliminateItemView::DeleteBomObj() {
    if (!bom) return;
    EventDelayManger::Instance().Delete(bomEventDelay);
    ReturnWidget(kBombTemplate, std::exchange(bom, nullptr).Get());
}

void UIEliminateItemView::OnPressEvent(bool pressed) {
    const bool accepted = pressed && EliminatePlayer::Current().WaitsForInput();
    // An accepted press or any release starts the drag from zero. A refused press leaves the sum
    // alone.
    if (accepted || !pressed) draggedDelta = {0, 0};
    if (accepted) Map::Instance().PressOnItem(*this);
}

void UIEliminateItemView::OnDragEvent(Vec2 delta) {
    if (!PieceSelection::Instance().selectedItemCache || !EliminatePlayer::Current().WaitsForInput()) return;
    draggedDelta += delta;
    // The drag must be longer than a quarter of the sprite's width, rounded down: for a width of
    // 90, more than 22. The sum is not reset here, so further drag events past it call DragOnItem
    // again while input is awaited.
    const int threshold = static_cast<int>(sprite->Object().size.x) / 4;
    if (Length(draggedDelta) > static_cast<float>(threshold)) Map::Instance().DragOnItem(draggedDelta);
}

// Connected here and not in LoadInit, which runs on each Load and would connect a reused piece
// again.
void UIEliminateItemView::OnCreate() {
    EventListener& listener = Object().Get<EventListener>();
    listener.onPress.Connect(*this, [this](bool pressed) { OnPressEvent(pressed); });
    listener.onDrag.Connect(*this, [this](Vec2 delta) { OnDragEvent(delta); });
}

// The bomb, frame and line are not bound, because they are added and taken away during play.
void UIEliminateItemView::Bind(Binder& bind) {
    bind.Field("ContainerObj", ContainerObj);
    bind.Field("animation", animation_);
    bind.Field("sprite", sprite);
    bind.Field("light", light);
}

}  // namespace lumaloo
