#pragma once

#include <functional>
#include <map>

#include "board/grid/attack.hpp"
#include "board/grid/combine.hpp"
#include "board/ports/booster_bar.hpp"
#include "board/rules/production.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

/// Why pieces are generated: a level's start, a reshuffle, or a refill.
enum class GenerolItemType { New = 0, Reset = 1, Produce = 2 };

/// The board. Its object is the cell space, in which cells, pieces and their effects lie. It decides
/// nothing itself: it asks the functions of rules/ about its `Snapshot`, and acts out their answers.
///
/// An operation that takes a callback runs over several frames and calls it at its end, unless
/// `MapOver` comes first. Only one of them runs at a time.
class Map : public SoleComponent<Map> {
public:
    using OnCombinedCallback = std::function<void()>;

    static constexpr int maxRow = kBoardSide;
    static constexpr int maxCol = kBoardSide;
    /// The position of the bottom left cell.
    static constexpr int MAP_START_X = -312;
    static constexpr int MAP_START_Y = -327;

    /// Throws outside the 81 cells.
    UISquareView& GetSquare(Cell cell) const { return *squares.at(cell.Index()); }
    UISquareView& GetSquare(int row, int col) const { return GetSquare({row, col}); }
    std::vector<UISquareView*> GetSquares(int squareId) const;
    /// All 81 in scan order, or none between levels.
    const std::vector<Ref<UISquareView>>& Squares() const { return squares; }

    PlainBoard Snapshot() const;
    PieceList PiecesAt(const CellList& cells) const;
    PieceList AllPieces() const;
    bool IsAllItemIdleOrNone() const;
    /// The pieces of the first move, the one to move first; empty when the board is dead.
    PieceList FindNextMove(SwipeDirection& direction) const;

    /// Keeps track of a piece that has left its cell but is still on its way out.
    void NoteDeparture(UIEliminateItemView& piece);
    /// Stops whatever runs, and takes the board down.
    void MapOver();

    // Generation (map_generation.cpp). Both report their end with `EliminatePlayer::EndGeneMap`.
    void LoadMap();
    void ReGenItems();
    int GetBomCount() const;

    // Input (map_input.cpp).
    void PressOnItem(UIEliminateItemView& piece);
    void DragOnItem(Vec2 drag);

    // Matches and gravity (map_cascade.cpp).
    /// All the matches on the board as one; without items when there is none.
    Combine GetCheckedCombines();
    bool CanDropItemsOneSquare() const;
    void EliminateFromCheck(OnCombinedCallback callback);

    // Specials, the bonus and boosters (map_specials.cpp).
    void RemoveItemsBySpecital(OnCombinedCallback callback, const UIEliminateItemView& source,
                               const UIEliminateItemView& target);
    void ChangedToSameTypeAndRemove(OnCombinedCallback callback, UIEliminateItemView& miracle,
                                    UIEliminateItemView& speticle);
    void RemoveAllItems(OnCombinedCallback callback);
    /// Fires every special on the board, and lets the board settle.
    void RemoveSpec(OnCombinedCallback callback);
    /// Turns up to `stepMax` plain pieces into row and column pieces, and fires them.
    void UseStep(OnCombinedCallback callback, int stepMax, Effect flyIns);
    void RemoveOneSelectedItem(UIEliminateItemView& pitem, OnCombinedCallback callback);
    void RemoveRowOrColItems(const UIEliminateItemView& pitem, OnCombinedCallback callback,
                             EquipEffectType rowType);
    void RemoveAllItemsBySameColor(int ele_id, OnCombinedCallback callback);

    // The turns of blockers, hero and enemies (map_walkers.cpp).
    void BeginMove();
    /// Notes the cell types on the board, which the blockers' turn goes through.
    void CalculateCurrentEleAndSqu();
    /// Each spreading type that was not hit in this move grows by one cell.
    void AddSquareWithSameId();
    /// Every cell of each moving type that was not hit in this move takes a step.
    void MoveSquareToOtherPos();
    /// The hero's cell, or null.
    UISquareView* GetTFYX() const;
    /// The number of steps that this move has earned the hero.
    int TFYXCanMove() const;
    /// One step of the hero; true when it has brought him to the end.
    bool TFYXMove();
    /// The enemies' turn: they step at once, and their attacks are listed. True when any has moved.
    bool TFDRmove(std::vector<AttackModel>& attacks);

    /// Pieces whose removal effect is still playing.
    int eliminatingCount = 0;
    /// What is left of the hero's path.
    CellList tafangPath;
    /// The type of every layer removed in this move.
    std::vector<int> removedSquareIDList;
    /// The goal pieces counted in this move, by goal.
    std::map<int, int> removedMissionIDList;

private:
    void Run(Task<> work, OnCombinedCallback callback);
    void RemoveMap();
    void RefreshLashRow();
    void ClearLastRow();

    Task<> GenSquaresAndEles();
    Task<> GenSquares();
    void GenSquare(Cell cell);
    Task<> GenItems(GenerolItemType kind);
    Task<> FillBoard(bool spreadOverFrames);
    Task<> GenGuideItems();
    Task<> RevealItems();
    UIEliminateItemView& GenItem(UISquareView& square);
    UIEliminateItemView& Produce(UISquareView& square, int elementId);

    Task<> OnEliminateAndDrop();
    Task<> RemoveCombines(Combine combine);
    Task<> DropItemsOneSquare(int continueDrops);
    PieceList StartDrops(float seconds);

    void RemoveGroup(const CellList& cells, OnCombinedCallback callback);
    Task<> PullIntoWild(Ref<UIEliminateItemView> wild, Ref<UIEliminateItemView> partner);
    Task<> SpreadSpecial(Ref<UIEliminateItemView> wild, Ref<UIEliminateItemView> partner);
    Task<> OnRemoveSpec();
    Task<> OnUseStep(int stepMax, Effect flyIns);
    Task<> FireInPairs(PieceList pieces);

    CellList CalculatePath() const;
    std::vector<int> UnhitTypes(const int& (Tab_Square::*behaviour)() const) const;

    std::vector<Ref<UISquareView>> squares;
    std::vector<Ref<SceneObject>> lastRows;
    PieceList departing_;
    Production production_;
    int producedBomNum = 0;
    std::vector<int> allSquIDList;
};

}  // namespace lumaloo
