/*
 * Builds, changes and tears down one board cell, keeping its stack of layer views in step with its
 * type and hits left. SetInitID makes a table row current, and whatever reads the row or the type
 * afterwards, from loading layers to paying rewards, works from that row. Adding or removing a
 * layer ends in a shared refresh of piece depth, facing and hit-point bar. Facing and bar depend
 * on the level having tower-defence data.
 */
#include "board/grid/square_view.hpp"

#include <fmt/core.h>

#include "board/goals/rewards.hpp"
#include "board/grid/hit_point_bar.hpp"
#include "board/grid/layer_view.hpp"
#include "board/grid/map.hpp"
#include "board/grid/pooled.hpp"
#include "board/grid/row_effects.hpp"
#include "board/rules/walkers.hpp"
#include "engine/scene/binder.hpp"
#include "foundation/audio/sound_effect.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

constexpr Color kFrameColor{0, 0.91371f, 1, 1};

/// The layers of a cell type, from the top down. A chain that leads back into itself ends there.
std::vector<int> LayerChain(int squareId) {
    std::vector<int> chain;
    // The plain type and ids below it end the chain, so a plain cell gives an empty list. If layer
    // 7 lies over 5 and 5 leads back to 7, the result is {7, 5}; without the count test the loop
    // would never end.
    while (squareId > kPlainSquare && std::ranges::count(chain, squareId) == 0) {
        chain.push_back(squareId);
        squareId = Required(TableManager::GetSquareByID(squareId)).SquareAtDown();
    }
    return chain;
}

}  // namespace

UISquareView& UISquareView::LoadSquare(Cell place, int squareId, bool lightTile, SceneObject& parent) {
    UISquareView& square = TakePooled<UISquareView>(parent);
    square.InitData(place, squareId, lightTile);
    return square;
}

void UISquareView::Destroy() {
    RemoveAllObjects();
    ReturnPooled(*this);
}

void UISquareView::InitData(Cell place, int squareId, bool lightTile) {
    squareObject = {.place = place};
    flag = lightTile;
    Object().position = SquarePosition();
    hpbar->Hide();
    SetInitID(squareId);
    LoadObjects();
}

void UISquareView::SetInitID(int squareId) {
    row_ = &Required(TableManager::GetSquareByID(squareId));
    squareObject.tab_id = squareId;
    // Hits start full for each new top layer; a caller that wants another count has to set it
    // afterwards, as AddAtTop does.
    square_hp = row_->DefaultHP();
    squareObject.particles = RemovalEffects(*row_);
    squareObject.produceParticle = EffectManager::Instance().Copy(row_->ProduceParticle());
    Object().name = fmt::format("Square row{0},col{1},type{2}", Place().row, Place().col, squareId);
}

void UISquareView::LoadObjects() {
    // Any other value gives the cell one background of its own type and no layers, so
    // GetTopSquareObject returns null and RemoveBlock only refreshes.
    if (row_->IfwaiKuang() != 1) {
        AddBackground(tab_id());
        return;
    }
    AddBackground(kPlainSquare).Show("baisedi", BORDER_WIDTH, kFrameColor);
    AddBackground(kPlainSquare).Show(flag ? "beijing1" : "beijing2", SQUARE_WIDTH);
    const std::vector<int> chain = LayerChain(tab_id());
    for (auto id = chain.rbegin(); id != chain.rend(); ++id) AddObject(*id);
}

LayerView& UISquareView::AddBackground(int squareId) {
    LayerView& background = LayerView::Load(squareId, Object());
    // The first background gets the border depth, so the frame has to be added before the tile.
    background.Object().depth = squareBackgrounds.empty() ? square_border_depth : square_back_depth;
    return *squareBackgrounds.emplace_back(background);
}

LayerView& UISquareView::AddObject(int squareId) {
    LayerView& layer = LayerView::Load(squareId, Object());
    const bool under = CellState::Of(squareId).Place() == LayerPlace::Under;
    // The size is read before the new layer is added: an under layer at the bottom gets 10 and an
    // upper one on it 41, which leaves square_item_depth, 20, between them.
    layer.Object().depth =
        (under ? square_item_down_depth : square_item_up_depth) + static_cast<int>(blockObjects.size());
    return *blockObjects.emplace_back(layer);
}

void UISquareView::RemoveAllObjects() {
    // Layers that are still tumbling are in neither list, but are children all the same.
    for (LayerView* layer : Object().AllInChildren<LayerView>()) layer->Release();
    squareBackgrounds.clear();
    blockObjects.clear();
    if (item) item->DestroyObj();
}

void UISquareView::ChangeToOtherType(int squareId) {
    RemoveAllObjects();
    SetInitID(squareId);
    LoadObjects();
}

CellState UISquareView::State() const {
    const UIEliminateItemView* piece = item.Get();
    return {tab_id(), piece ? piece->tab_id() : kNoId, row_, piece ? &piece->tab_ele() : nullptr};
}

Vec2 UISquareView::SquarePosition() const {
    return {Map::MAP_START_X + Place().col * BACK_WIDTH, Map::MAP_START_Y + Place().row * BACK_WIDTH};
}

std::vector<UISquareView*> UISquareView::GetNeighbors() const {
    std::vector<UISquareView*> neighbors;
    for (const Cell cell : Neighbors(Place())) neighbors.push_back(&Map::Instance().GetSquare(cell));
    return neighbors;
}

LayerView* UISquareView::GetTopSquareObject() const {
    return blockObjects.empty() ? nullptr : blockObjects.back().Get();
}

void UISquareView::RemoveBlock(bool attacked) {
    if (LayerView* top = GetTopSquareObject()) {
        --square_hp;
        UpdateHitPointBar();
        // With 2 hits, the first leaves 1 and ends here, and the second reaches 0 and removes the
        // layer.
        if (square_hp > 0 && !attacked) return;

        // Sound, effects, rewards and the removed id belong to the dying layer, so they must all
        // come before PopLayer, which makes the row beneath current.
        SoundEffect::Instance().PlaySound(row_->EliminateSound());
        for (const Effect& effect : squareObject.particles) effect->PlayAt(top->Object());
        FireElimilateData(*top);
        Map::Instance().removedSquareIDList.push_back(tab_id());
        PopLayer();
    }
    UpdateSquareAndItemState();
}

void UISquareView::PopLayer() {
    // Needs a non-empty stack whose top view the caller has already released or sent falling. The
    // new id comes from the view beneath, not from SquareAtDown, since AddAtTop can stack any
    // type.
    blockObjects.pop_back();
    SetInitID(blockObjects.empty() ? kPlainSquare : blockObjects.back()->SquareId());
}

void UISquareView::FireElimilateData(LayerView& layer) {
    AwardScore(Object(), row_->BaseScore(), row_->ScoreColor());
    if (AwardGoal(Object(), row_->MissionID(), row_->MissionNum())) {
        layer.Release();
    } else {
        layer.FallAway();
    }
    CountCurrency(row_->DataID());
    if (row_->EquipID() != kNoId) {
        LocalDataBase::Instance().AddEquipTmpNum(static_cast<EquipEnumID>(row_->EquipID()), row_->EquipNum());
    }
}

void UISquareView::AddAtTop(int squareId, const UISquareView* source) {
    SetInitID(squareId);
    LayerView& layer = AddObject(squareId);
    if (source) {
        layer.ArriveFrom(source->Object());
        // Has to follow SetInitID, which filled the hits. The source must still hold its layer,
        // because its own PopLayer would reset the count: 2 of 5 left there become 2 here.
        square_hp = source->square_hp;
    }
    SoundEffect::Instance().PlaySound(row_->ProduceSound());
    UpdateSquareAndItemState();
}

void UISquareView::RemoveAtTop() {
    if (LayerView* top = GetTopSquareObject()) {
        top->Release();
        PopLayer();
    }
    UpdateSquareAndItemState();
}

void UISquareView::UpdateSquareAndItemState() {
    if (item) item->UpdateEleDepth();
    UpdateDir();
    UpdateHitPointBar();
}

void UISquareView::UpdateDir() {
    const Maybe<TFData>& layout = LevelData::Instance().tfData;
    LayerView* top = GetTopSquareObject();
    if (!layout || !top) return;
    const Map& map = Map::Instance();
    // An enemy turns towards the hero, and the tfyxID cell towards the last cell of the path.
    // Without a layer there is nothing to turn.
    if (IsEnemy(tab_id(), *layout)) {
        if (const UISquareView* hero = map.GetTFYX()) top->Face(hero->Place().col < Place().col);
    } else if (tab_id() == layout->tfyxID && !map.tafangPath.empty()) {
        UpdateDirection(map.GetSquare(map.tafangPath.back()));
    }
}

void UISquareView::UpdateDirection(const UISquareView& dir) {
    if (LayerView* top = GetTopSquareObject()) top->Face(Place().col < dir.Place().col);
}

void UISquareView::AttackOtherSquare(const UISquareView& target) {
    if (LayerView* top = GetTopSquareObject()) top->LeapAt(target.Object());
}

void UISquareView::UpdateHitPointBar() {
    const Maybe<TFData>& layout = LevelData::Instance().tfData;
    // The lower bound of 1 avoids a division by zero; 3 hits left of 4 give 0.75.
    const float left = static_cast<float>(square_hp) / static_cast<float>(std::max(row_->DefaultHP(), 1));
    if (layout && IsEnemy(tab_id(), *layout)) {
        hpbar->Show("guaidexue1", "guaidexue2", left);
    } else if (layout && tab_id() == layout->tfyxID && !layout->tfDiRenIDs.empty()) {
        hpbar->Show("xiaoxuecao1", "xiaoxuecao2", left);
    } else {
        hpbar->Hide();
    }
}

void UISquareView::Bind(Binder& bind) {
    bind.Field("hpbar", hpbar);
}

}  // namespace lumaloo
