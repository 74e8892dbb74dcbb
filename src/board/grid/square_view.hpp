#pragma once

#include <vector>

#include "board/rules/plain_board.hpp"
#include "engine/scene/scene_object.hpp"
#include "foundation/effects/effect_base.hpp"

namespace lumaloo {

class HitPointBar;
class LayerView;
class UIEliminateItemView;

/// A cell's record.
struct SquareItem {
    int tab_id = kPlainSquare;
    Cell place;
    std::vector<Effect> particles;
    Effect produceParticle;
};

/// A cell of the board: a stack of layers, of which the top one gives its type, and at most one piece.
class UISquareView : public Component {
public:
    static constexpr std::string_view kTemplate = "Game/Square";

    static constexpr int BORDER_WIDTH = 88;
    /// The distance between neighbouring cells.
    static constexpr int BACK_WIDTH = 78;
    static constexpr int SQUARE_WIDTH = 78;

    // The depths of everything in the cell space.
    static constexpr int square_border_depth = 1;
    static constexpr int square_back_depth = 2;
    static constexpr int square_item_down_depth = 10;
    static constexpr int square_item_depth = 20;
    static constexpr int square_item_up_depth = 40;
    static constexpr int square_item_high_depth = 80;
    static constexpr int fly_depth = 100;

    /// `lightTile` tells the two colours of the checkerboard apart.
    static UISquareView& LoadSquare(Cell place, int squareId, bool lightTile, SceneObject& parent);
    /// Back to the pool, with its layers and its piece, and without any effect.
    void Destroy();

    Cell Place() const { return squareObject.place; }
    int tab_id() const { return squareObject.tab_id; }
    const Tab_Square& tab_square() const { return *row_; }
    /// What the rules see, with the tests of what the cell allows.
    CellState State() const;

    Vec2 SquarePosition() const;
    Vec2 DownSquarePosition() const { return SquarePosition() - Vec2(0, BACK_WIDTH); }
    /// Up, down, left and right, as far as they are on the board.
    std::vector<UISquareView*> GetNeighbors() const;

    LayerView* GetTopSquareObject() const;
    /// A hit on the top layer. A layer that has `attacked` is used up whatever its hits left.
    void RemoveBlock(bool attacked);
    /// Puts a layer on top. One that comes from a source cell brings that cell's hits left with it.
    void AddAtTop(int squareId, const UISquareView* source);
    /// Takes the top layer off without a sound or a reward.
    void RemoveAtTop();
    void ChangeToOtherType(int squareId);
    /// Brings the piece's depth, a walker's facing and the hit-point bar in line with the type.
    void UpdateSquareAndItemState();

    // Tower defence.
    void UpdateDir();
    void UpdateDirection(const UISquareView& dir);
    void AttackOtherSquare(const UISquareView& target);

    void Bind(Binder& bind) override;

    Ref<UIEliminateItemView> item;
    /// The hits left on the top layer.
    int square_hp = 0;

private:
    void InitData(Cell place, int squareId, bool lightTile);
    void SetInitID(int squareId);
    void LoadObjects();
    LayerView& AddBackground(int squareId);
    LayerView& AddObject(int squareId);
    void PopLayer();
    void FireElimilateData(LayerView& layer);
    void RemoveAllObjects();
    void UpdateHitPointBar();

    SquareItem squareObject;
    const Tab_Square* row_ = nullptr;
    bool flag = false;
    std::vector<Ref<LayerView>> squareBackgrounds;
    /// From the bottom up.
    std::vector<Ref<LayerView>> blockObjects;
    Ref<HitPointBar> hpbar;
};

}  // namespace lumaloo
