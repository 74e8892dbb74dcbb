/*
 * Looks up the table rows behind each cell's ids and gathers the ids and colours found on a board.
 * The setters change id and row pointer together, and the sorted lists give match and hint
 * searches a fixed order.
 */
#include "board/rules/plain_board.hpp"

#include <algorithm>

namespace lumaloo {
namespace {

// Keeps the order of first sight, on which MatchableColors relies.
void AddOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

CellState CellState::Of(int squareId, int elementId) {
    CellState state;
    state.SetSquare(squareId);
    if (elementId != kNoId) state.SetPiece(elementId);
    return state;
}

void CellState::SetSquare(int id) {
    // Required throws before anything is assigned, so a bad id leaves the cell as it was.
    square = &Required(TableManager::GetSquareByID(id));
    squareId = id;
}

void CellState::SetPiece(int id) {
    element = &Required(TableManager::GetElementByID(id));
    elementId = id;
}

void CellState::ClearPiece() {
    element = nullptr;
    elementId = kNoId;
}

// Id and pointer travel together, while the layers stay with their cells.
void PlainBoard::SwapPieces(Cell a, Cell b) {
    std::swap((*this)[a].element, (*this)[b].element);
    std::swap((*this)[a].elementId, (*this)[b].elementId);
}

CellList PlainBoard::CellsOfType(int squareId) const {
    return Where([squareId](const CellState& state) { return state.squareId == squareId; });
}

std::vector<int> PlainBoard::SquareIds() const {
    std::vector<int> ids;
    for (const CellState& state : cells_) AddOnce(ids, state.squareId);
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> PlainBoard::ElementIds() const {
    std::vector<int> ids;
    std::vector<int> others;
    for (const CellState& state : cells_) {
        if (state.HasPiece()) AddOnce(state.IsWild() ? ids : others, state.elementId);
    }
    std::ranges::sort(ids);
    std::ranges::sort(others);
    ids.insert(ids.end(), others.begin(), others.end());
    return ids;
}

// A colour takes the place of its first element: if 2 and 7 have colour 4 and 5 has colour 1, all
// matchable and none wild, the result is 4, 1.
std::vector<int> PlainBoard::MatchableColors() const {
    std::vector<int> colors;
    for (const int id : ElementIds()) {
        const Tab_Element& element = Required(TableManager::GetElementByID(id));
        if (element.ElimilateByCheck() == 1) AddOnce(colors, element.EleColor());
    }
    return colors;
}

}  // namespace lumaloo
