/*
 * Finds runs of like-coloured pieces and turns them into a plan of cells to clear, pivots to
 * change and goals to report. FindRuns scans the rows and columns for each colour through
 * ScanLine, and Planner merges the runs: crossings first, then lengths of three, four and five or
 * more, then the clean-up. The board is only read, so applying the plan is up to the caller.
 */
#include "board/rules/matches.hpp"

#include <utility>

#include "board/rules/areas.hpp"
#include "board/rules/gravity.hpp"

namespace lumaloo {
namespace {

constexpr size_t kLineRun = 4;

void ScanLine(const PlainBoard& board, int color, CombineType type, int line, std::vector<Run>& runs) {
    const Cell step = type == CombineType::ROW ? kRight : kUp;
    const Cell start = type == CombineType::ROW ? Cell{line, 0} : Cell{0, line};
    int length = 0;
    // One step past the edge, which closes the last run.
    for (int i = 0; i <= kBoardSide; ++i) {
        const Cell cell = start + step * i;
        if (board.Matches(cell, color)) {
            // The count restarts without storing a run, so settled pieces that lead straight into
            // a falling one of their colour wait too.
            length = CanStillFall(board, cell) ? 0 : length + 1;
            continue;
        }
        if (length >= static_cast<int>(kShortestRun)) {
            CellList cells;
            // The cell is one past the run: for pieces in columns 2 to 5 it is column 6, and
            // stepping back 4 to 1 lists them in order.
            for (int back = length; back > 0; --back) cells.push_back(cell - step * back);
            if (CanRemoveEleListBySameColor(board, cells)) runs.push_back({type, std::move(cells)});
        }
        length = 0;
    }
}

/// Merges the runs of a board into one plan, shape by shape.
class Planner {
public:
    Planner(const PlainBoard& board, const PickedCells& picked)
        : board_(board), picked_(picked), runs_(FindRuns(board)) {}

    // Moves the plan out, so it runs once, on a temporary. Crossings comes first because Pivots
    // passes over the runs it marks as CROSS, which then get no second pivot for their length.
    MatchPlan Merge() && {
        Crossings();
        using enum CombineType;
        for (const Cell pivot : Pivots(kShortestRun, kShortestRun)) Turn(pivot, Element(pivot).ThreeEle());
        for (const Cell pivot : Pivots(kLineRun, kLineRun, ROW)) FourInRow(pivot);
        for (const Cell pivot : Pivots(kLineRun, kLineRun, COL)) FourInColumn(pivot);
        for (const Cell pivot : Pivots(kLineRun + 1, kBoardSide)) Turn(pivot, Element(pivot).FiveEle());
        for (const Run& run : runs_) Unite(plan_.removed, run.cells);
        CullData();
        return std::move(plan_);
    }

private:
    const Tab_Element& Element(Cell cell) const { return *board_[cell].element; }

    CellList Pivots(size_t shortest, size_t longest, std::optional<CombineType> type = {}) const {
        CellList pivots;
        for (const Run& run : runs_) {
            if (run.combinType == CombineType::CROSS || (type && run.combinType != *type)) continue;
            if (run.cells.size() < shortest || run.cells.size() > longest) continue;
            pivots.push_back(GetChangedItem(run, picked_));
        }
        return pivots;
    }

    void Turn(Cell pivot, int elementId) {
        // An element without a successor records no change, so CullData leaves its piece among the
        // removed.
        if (elementId != kNoId) plan_.changes.push_back({pivot, elementId});
        plan_.pivots.push_back(pivot);
    }

    // Repeats stay in the list, because CullData tells by them that two sweeps have reached a
    // pivot.
    void Sweep(const CellList& cells) {
        plan_.removed.insert(plan_.removed.end(), cells.begin(), cells.end());
    }

    // A cell has one colour and runs in one line never overlap, so a shared cell means a row
    // crossing a column. A row run over (2,1) to (2,3) and a column run over (0,3) to (2,3) make
    // (2,3) the pivot.
    void Crossings() {
        for (size_t i = 0; i < runs_.size(); ++i) {
            for (size_t j = i + 1; j < runs_.size(); ++j) {
                const auto shared = std::ranges::find_first_of(runs_[j].cells, runs_[i].cells);
                if (shared == runs_[j].cells.end()) continue;
                Turn(*shared, Element(*shared).CrossEle());
                if (board_[*shared].IsSpecial()) Sweep(GetAffectArroundEle(board_, *shared, 1));
                runs_[i].combinType = runs_[j].combinType = CombineType::CROSS;
            }
        }
    }

    // A special pivot clears its row instead of changing, and with no change recorded CullData
    // does not spare it.
    void FourInRow(Cell pivot) {
        const bool special = board_[pivot].IsSpecial();
        Turn(pivot, special ? kNoId : Element(pivot).FourElerow());
        if (special) Sweep(GetAffectRowEle(board_, pivot.row));
    }

    void FourInColumn(Cell pivot) {
        Turn(pivot, Element(pivot).FourElecol());
        if (board_[pivot].IsSpecial()) Sweep(GetAffectColEle(board_, pivot.col));
    }

    // A pivot is taken out once, so one that two sweeps have reached goes after all.
    void CullData() {
        for (const MatchPlan::Change& change : plan_.changes) {
            const auto found = std::ranges::find(plan_.removed, change.cell);
            if (found != plan_.removed.end()) plan_.removed.erase(found);
        }
        Unite(plan_.removed, std::exchange(plan_.removed, {}));
    }

    const PlainBoard& board_;
    const PickedCells& picked_;
    std::vector<Run> runs_;
    MatchPlan plan_;
};

}  // namespace

// The list must not be empty. Three pieces of element 5 need its CanEleBySame to be 1, while 5, 5
// and 6 pass without it.
bool CanRemoveEleListBySameColor(const PlainBoard& board, const CellList& cells) {
    const CellState& first = board[cells.at(0)];
    return first.element->CanEleBySame() == 1 ||
           std::ranges::any_of(cells, [&](Cell cell) { return board[cell].elementId != first.elementId; });
}

std::vector<Run> FindRuns(const PlainBoard& board) {
    std::vector<Run> runs;
    for (const int color : board.MatchableColors()) {
        for (const CombineType type : {CombineType::ROW, CombineType::COL}) {
            for (int line = 0; line < kBoardSide; ++line) ScanLine(board, color, type, line, runs);
        }
    }
    return runs;
}

// The selected piece wins when both picked cells lie in the run.
Cell GetChangedItem(const Run& run, const PickedCells& picked) {
    for (const std::optional<Cell>& cell : {picked.selected, picked.target}) {
        if (cell && Contains(run.cells, *cell)) return *cell;
    }
    return run.cells.at(kShortestRun - 1);
}

MatchPlan PlanMatches(const PlainBoard& board, const PickedCells& picked) {
    return Planner(board, picked).Merge();
}

}  // namespace lumaloo
