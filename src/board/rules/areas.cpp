/*
 * Works out which cells a special piece, a swapped pair or a booster reaches, without changing the
 * board. The single areas filter the cells in scan order by shape, permission or both; the
 * combined ones join such lists with Unite, so a cell appears once, at the place where it was
 * first found.
 */
#include "board/rules/areas.hpp"

#include <cstdlib>

namespace lumaloo {
namespace {

using CellTest = bool (CellState::*)() const;

template <class InShape>
CellList Gather(const PlainBoard& board, CellTest test, InShape inShape) {
    CellList found;
    for (const Cell cell : kAllCells) {
        if (inShape(cell) && (board[cell].*test)()) found.push_back(cell);
    }
    return found;
}

/// The line of a row or column piece and the two lines beside it.
CellList ThreeLines(const PlainBoard& board, Cell linePiece) {
    const bool rows = board[linePiece].Affect() == AffectType::ROW;
    CellList found;
    // The piece's own line comes first. At the edge, offset -1 from row 0 asks for row -1, which
    // matches no cell and adds nothing.
    for (const int offset : {0, -1, 1}) {
        Unite(found, rows ? GetAffectRowEle(board, linePiece.row + offset)
                          : GetAffectColEle(board, linePiece.col + offset));
    }
    return found;
}

}  // namespace

CellList GetAffectRowEle(const PlainBoard& board, int row) {
    return Gather(board, &CellState::CanEliminateByRowSpecitalAffect,
                  [row](Cell cell) { return cell.row == row; });
}

CellList GetAffectColEle(const PlainBoard& board, int col) {
    return Gather(board, &CellState::CanEliminateByColSpecitalAffect,
                  [col](Cell cell) { return cell.col == col; });
}

CellList GetAffectArroundEle(const PlainBoard& board, Cell centre, int power) {
    return Gather(board, &CellState::CanEliminateByBomSpecitalAffect, [centre, power](Cell cell) {
        const Cell offset = cell - centre;
        // Power 1 allows distance 2; power 2 allows distance 5 with offsets up to 3, so a corner
        // at 3 + 3 = 6 drops out. The board's edge cuts the shape.
        return Distance(cell, centre) <= power * power + 1 && std::abs(offset.row) <= power + 1 &&
               std::abs(offset.col) <= power + 1;
    });
}

CellList ColorArea(const PlainBoard& board, int color) {
    return board.Where([color](const CellState& state) {
        return state.CanEliminateByMiracleAffect() && state.HasColor(color);
    });
}

CellList WholeBoardArea(const PlainBoard& board) {
    return board.Where(
        [](const CellState& state) { return state.HasPiece() && state.element->CanElimilated() == 1; });
}

CellList ChainArea(const PlainBoard& board, Cell cell) {
    switch (board[cell].Affect()) {
        case AffectType::ROW: return GetAffectRowEle(board, cell.row);
        case AffectType::COL: return GetAffectColEle(board, cell.col);
        case AffectType::AROUND: return GetAffectArroundEle(board, cell, 1);
        default: return {};
    }
}

CellList PairArea(const PlainBoard& board, Cell source, Cell target) {
    const bool sourceIsBomb = board[source].Affect() == AffectType::AROUND;
    const bool targetIsBomb = board[target].Affect() == AffectType::AROUND;
    CellList found;
    if (sourceIsBomb && targetIsBomb) {
        found = GetAffectArroundEle(board, source, 2);
    } else if (sourceIsBomb || targetIsBomb) {
        // The lines run around the line piece, not the bomb: a row piece in row 4 takes rows 4, 3
        // and 5.
        found = ThreeLines(board, sourceIsBomb ? target : source);
    } else {
        for (const Cell cell : {target, source}) {
            Unite(found, GetAffectRowEle(board, cell.row));
            Unite(found, GetAffectColEle(board, cell.col));
        }
    }
    // The permission tests may have left out the two pieces themselves, so they are added at the
    // end.
    Unite(found, {source, target});
    return found;
}

}  // namespace lumaloo
