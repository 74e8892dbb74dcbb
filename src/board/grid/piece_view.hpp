#pragma once

#include <functional>

#include "board/grid/square_view.hpp"
#include "foundation/timing/timeline.hpp"

namespace lumaloo {

class Animation;
class Sprite;

enum class UIEliminateItemState { None = 0, Idle = 1, Drop = 2, Move = 3, FlyToTarget = 4 };

/// A piece's record.
struct EliminateItem {
    int type = kNoId;
    std::vector<Effect> particles;
    Effect produceParticle;
};

/// A piece on the board. It moves itself, takes the player's touch and carries out its own removal.
/// A handle to it reads as empty once it has gone back to the pool.
class UIEliminateItemView : public Component {
public:
    using OnSwapCallback = std::function<void()>;

    static constexpr std::string_view kTemplate = "Game/Item";

    static UIEliminateItemView& Load(UISquareView& square, int elementId, SceneObject& parent);

    int tab_id() const { return itemObject.type; }
    const Tab_Element& tab_ele() const { return *row_; }
    /// One of the five base pieces, which a reshuffle makes anew.
    bool baseEle() const { return tab_id() >= 0 && tab_id() < kBaseElementCount; }
    bool IsSpecial() const { return row_->AffectType() != static_cast<int>(AffectType::NONE); }
    bool AtRest() const { return state == UIEliminateItemState::None || state == UIEliminateItemState::Idle; }

    /// Turns into another element, with that element's effect. It keeps its own when given none.
    void ChangedInitID(int elementId);
    /// Turns into its row or its column variant, at random among those that it has.
    void ChangeToSpec();
    /// As the pivot of a match, it will report its element's collective goal.
    void TakeCollectiveGoal();
    void UpdateEleDepth();
    void OnSelected(bool selected);

    // Motion. The piece belongs to its new cell at once.
    void MoveIn(UISquareView& square);
    void DropIn(UISquareView& square, float seconds);
    /// A new piece appears from the top edge of its cell.
    void SimulateDropIn(float seconds);
    /// Leaves the board below its cell, and is counted when it is out.
    void DropLastDownSquare(float seconds);
    void MoveToTarget(SceneObject& target);
    void SwapItem(UIEliminateItemView& neighbor, OnSwapCallback callback);

    void HintAnimation();
    void IdleAnimation();
    void DropAnimation();
    void MoveAnimation();
    bool Animating() const;

    /// Removes the piece with all that follows: hits on layers, rewards, effects and chained specials.
    virtual void Destroy();
    /// Takes the piece off the board without any of that. A timer bomb on it is cancelled.
    void DestroyObj();
    /// Awards what the element is worth.
    void FireElimilateData();

    /// A timer bomb costs a move or a second unless its piece is removed in time.
    void AddBomObj();
    SceneObject* GetBomObj() const { return bom.Get(); }

    void OnPressEvent(bool pressed);
    void OnDragEvent(Vec2 delta);

    void Bind(Binder& bind) override;

    /// Empty once the piece has left the board.
    Ref<UISquareView> staySquare;
    /// The cell that it is to swap with.
    Ref<UISquareView> targetSquare;
    UIEliminateItemState state = UIEliminateItemState::None;

private:
    static constexpr int kBaseElementCount = 5;

    void OnCreate() override;
    void LoadInit(int elementId, UISquareView& square);
    void SetCurrentTabID(int elementId);
    void UpdateItemSprite();
    void RemoveSpecialOverlays();
    void Rename();

    void Link(UISquareView& square);
    void Unlink();
    void Glide(Vec2 to, float seconds);
    void BeginMotion(UIEliminateItemState motion, float seconds);
    Task<> Swap(Ref<UIEliminateItemView> neighbor, OnSwapCallback callback);

    /// Whether the piece itself goes, or only the layer over it.
    bool HitLayers(UISquareView& square);
    void Burst();
    void BomedSelf();
    void DeleteBomObj();

    EliminateItem itemObject;
    const Tab_Element* row_ = nullptr;
    int CollectiveMissionid = kNoId;
    int CollectiveMissionnum = 0;
    Vec2 draggedDelta{0, 0};
    EventDelayManger::Handle motionEnd_;
    EventDelayManger::Handle bomEventDelay;
    size_t effectsPlaying_ = 0;

    Ref<SceneObject> ContainerObj;
    Ref<Animation> animation_;
    Ref<Sprite> sprite;
    Ref<SceneObject> light;
    Ref<SceneObject> bom;
    Ref<SceneObject> border;
    Ref<SceneObject> line;
};

using PieceList = std::vector<Ref<UIEliminateItemView>>;

}  // namespace lumaloo
