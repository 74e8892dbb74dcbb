#pragma once

#include <array>

#include "board/rules/cell.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {

/// How the tables write "none" in a column of ids.
inline constexpr int kNoId = -1;
/// The square id of a cell without layers.
inline constexpr int kPlainSquare = 1;

/// What a piece does when it is removed. WANNENG is the wild piece.
enum class AffectType { NONE = -1, AROUND = 0, ROW = 1, COL = 2, WANNENG = 3 };

/// A square's Updown column: where its layer lies in relation to the piece.
enum class LayerPlace { NoPiece = -1, Under = 0, Over = 1 };

/// All that the rules know of one cell: its type and its piece. What it allows comes from their rows.
struct CellState {
    /// Throws a MissingError for an id that has no row.
    static CellState Of(int squareId, int elementId = kNoId);

    bool HasPiece() const { return element != nullptr; }
    void SetSquare(int id);
    void SetPiece(int id);
    void ClearPiece();
    LayerPlace Place() const { return static_cast<LayerPlace>(square->Updown()); }

    AffectType Affect() const {
        return element ? static_cast<AffectType>(element->AffectType()) : AffectType::NONE;
    }
    bool IsSpecial() const { return Affect() != AffectType::NONE; }
    bool IsWild() const { return Affect() == AffectType::WANNENG; }
    bool HasColor(int color) const { return element && element->EleColor() == color; }

    bool CanStayItemIn() const { return !element && Place() != LayerPlace::NoPiece; }
    bool CanMoveItemOut() const { return element && square->CanMove() == 1; }
    bool CanMoveItemThrough() const { return !element && square->CanThrough() == 1; }
    bool CanEliminateItemByCheck() const {
        return element && element->ElimilateByCheck() == 1 && square->ElimilateByCheck() == 1;
    }
    bool CanEliminateByRowSpecitalAffect() const {
        return element && element->ElimilateByrow() == 1 && square->ElimilateBySpecial() == 1;
    }
    bool CanEliminateByColSpecitalAffect() const {
        return element && element->ElimilateBycol() == 1 && square->ElimilateBySpecial() == 1;
    }
    bool CanEliminateByBomSpecitalAffect() const {
        return element && element->ElimilateBybom() == 1 && square->ElimilateBySpecial() == 1;
    }
    bool CanEliminateByMiracleAffect() const {
        return element && element->ElimilateByMiracle() == 1 && square->ElimilateByMiracle() == 1;
    }
    bool CanEliminateByEquipAffect() const {
        return element && element->ElimilateByEquip() == 1 && square->ElimilateByEquip() == 1;
    }

    int squareId = kPlainSquare;
    int elementId = kNoId;
    const Tab_Square* square = nullptr;
    const Tab_Element* element = nullptr;
};

/// A board as a value, for the rules to read and for a search to try moves on.
class PlainBoard {
public:
    /// Plain cells without pieces.
    PlainBoard() { cells_.fill(CellState::Of(kPlainSquare)); }

    /// The cell must be inside the grid.
    const CellState& operator[](Cell cell) const { return cells_.at(cell.Index()); }
    CellState& operator[](Cell cell) { return cells_.at(cell.Index()); }

    /// Exchanges the pieces of two cells, of which either may be empty.
    void SwapPieces(Cell a, Cell b);

    /// The cells whose state passes the test, in scan order.
    template <class Test>
    CellList Where(Test test) const {
        CellList found;
        for (const Cell cell : kAllCells) {
            if (test((*this)[cell])) found.push_back(cell);
        }
        return found;
    }
    CellList CellsOfType(int squareId) const;

    /// The distinct cell types, ascending.
    std::vector<int> SquareIds() const;
    /// The distinct element ids: the wild ones first, then ascending.
    std::vector<int> ElementIds() const;
    /// The colours of the matchable elements, in the order of `ElementIds`: the order of every search.
    std::vector<int> MatchableColors() const;

    /// Whether the cell is inside the grid and holds a piece of the colour that can be matched.
    bool Matches(Cell cell, int color) const {
        return cell.Inside() && (*this)[cell].HasColor(color) && (*this)[cell].CanEliminateItemByCheck();
    }

private:
    std::array<CellState, kCellCount> cells_;
};

}  // namespace lumaloo
