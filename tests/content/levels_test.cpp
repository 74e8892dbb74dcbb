// The packaged levels: their boards fill, their goals can be reached, and the road through them is open.

#include <climits>
#include <set>

#include "board/rules/production.hpp"
#include "board/rules/walkers.hpp"
#include "foundation/save/local_save.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

constexpr int kAnyPiece = 0;
// As the largest int it meets whatever amount a goal asks for.
constexpr int kEndless = INT_MAX;

// Runs a check over the whole level table. The LevelData is one shared instance that the next
// round loads anew, so a check must not keep the reference for later. Ids are taken to run from 1
// to the table's size without gaps.
class Levels : public WorldTest {
public:
    /// Loads each level in turn, and hands over its cells without pieces.
    static void ForEach(const std::function<void(const LevelData&, const PlainBoard&)>& check) {
        LocalDataBase::InitCopyDatas();
        LevelData& level = LevelData::Instance();
        for (int id = 1; id <= static_cast<int>(TableManager::GetCopydetail().size()); ++id) {
            SCOPED_TRACE("level " + std::to_string(id));
            level.LoadDataFromLocal(id);
            PlainBoard board;
            for (const Cell cell : kAllCells) board[cell].SetSquare(level.mapData[cell.Index()]);
            check(level, board);
        }
    }
};

/// What is left when every layer that can go has gone. The barn stays to the end.
PlainBoard Cleared(const LevelData& level, PlainBoard board) {
    for (const Cell cell : kAllCells) {
        // Without tfData there is no barn, and the test for null must come first because the id is
        // read through the pointer.
        const bool barn = level.tfData && board[cell].squareId == level.tfData->tfendID;
        // A square with nothing below it stays as it is. Any other goes to plain in one step,
        // however many layers it has.
        if (!barn && board[cell].square->SquareAtDown() != kNoId) board[cell].SetSquare(kPlainSquare);
    }
    return board;
}

// Plays the fall of pieces without matches until nothing can move. All pieces are alike, because
// the callers ask which cells are filled and not with what. The top rows are worked out once,
// since moving and adding pieces leaves the squares as they are.
PlainBoard Poured(PlainBoard board) {
    const TopRows topRows = FindTopRows(board);
    while (CanDrop(board, topRows)) {
        for (const Cell cell : kAllCells) {
            // The move comes before the spawn, so a cell that has just been emptied can be
            // refilled in the same sweep.
            if (const std::optional<Cell> target = DropTarget(board, cell)) board.SwapPieces(cell, *target);
            if (Spawns(board, cell, topRows)) board[cell].SetPiece(kAnyPiece);
        }
    }
    return board;
}

/// Whether the cell is one of three filled cells in a line.
bool InARun(const PlainBoard& poured, Cell cell) {
    // Inside has to be asked first: two steps from an edge cell can lie off the board, where there
    // is nothing to index.
    const auto holds = [&](Cell place) { return place.Inside() && poured[place].HasPiece(); };
    return std::ranges::any_of(std::array{kUp, kDown, kLeft, kRight}, [&](Cell step) {
        // The neighbour at one step is needed in both cases. With the next one beyond it the cell
        // is an end of the run, with the opposite neighbour it is the middle. A cell in column 0
        // can thus pass sideways through columns 1 and 2.
        return holds(cell + step) && (holds(cell + step * 2) || holds(cell - step));
    });
}

// Follows a single piece down from the cell and returns where it stops. The board is a copy, so
// each call starts without the pieces of the calls before it.
Cell RestingPlace(PlainBoard cleared, Cell cell) {
    cleared[cell].SetPiece(kAnyPiece);
    for (const Cell start = cell; const std::optional<Cell> target = DropTarget(cleared, cell);
         cell = *target) {
        // On a full board there is no room to slide aside.
        if (target->col != start.col) break;
        cleared.SwapPieces(cell, *target);
    }
    return cell;
}

// A goal can be counted through any of three mission ids of a piece. An id without a row yields
// nothing, so callers may pass forms that a piece does not have.
bool Yields(int elementId, int goal) {
    const Tab_Element* piece = TableManager::GetElementByID(elementId);
    return piece && (piece->ProduceMissionid() == goal || piece->CollectiveMissionid() == goal ||
                     piece->DropMissionid() == goal);
}

/// How often a goal can be counted for certain.
int Supply(const LevelData& level, const PlainBoard& board, int goal) {
    for (const CopyElement& slot : ReadProductionList(*level.currenCopyDetail)) {
        const Tab_Element& piece = Required(TableManager::GetElementByID(slot.id));
        for (const int form : {slot.id, piece.FourElerow(), piece.CrossEle(), piece.FiveEle()}) {
            // A limit of -1 is taken as no limit. Slots with any other limit add nothing to the
            // supply, which keeps the result a lower bound.
            if (slot.produceMax == -1 && Yields(form, goal)) return kEndless;
        }
    }
    int layers = 0;
    for (const Cell cell : kAllCells) {
        // Goes down through the layers of a cell until an id has no row, so a chain of layers must
        // not lead back to itself. Each layer with the goal's mission adds 1: ten cells with two
        // such layers supply 20.
        for (const Tab_Square* layer = board[cell].square; layer;
             layer = TableManager::GetSquareByID(layer->SquareAtDown())) {
            layers += layer->MissionID() == goal;
        }
    }
    return layers;
}

TEST_F(Levels, NoTwoGridsAreAlike) {
    std::set<LevelGrid> grids;
    // Inserting a grid that is already in the set gives false, which fails under the number of the
    // later level.
    ForEach(
        [&](const LevelData& level, const PlainBoard&) { EXPECT_TRUE(grids.insert(level.mapData).second); });
}

TEST_F(Levels, EveryCellFillsAndCanBePartOfARun) {
    ForEach([](const LevelData& level, const PlainBoard& board) {
        const PlainBoard poured = Poured(Cleared(level, board));
        for (const Cell cell : kAllCells) {
            // After pouring, a cell that could still take a piece is one that no piece can get to.
            EXPECT_FALSE(poured[cell].CanStayItemIn()) << "dry: row " << cell.row << ", col " << cell.col;
            // Cells that hold no piece, such as those closed to pieces, need no run.
            if (!poured[cell].HasPiece()) continue;
            EXPECT_TRUE(InARun(poured, cell)) << "out of reach: row " << cell.row << ", col " << cell.col;
        }
    });
}

TEST_F(Levels, EveryGoalCanBeProduced) {
    ForEach([](const LevelData& level, const PlainBoard& board) {
        EXPECT_TRUE(!level.requestMissions.empty() || level.requestScore > 0);
        for (const Mission& goal : level.requestMissions) {
            EXPECT_GE(Supply(level, board, goal.type), goal.amount) << "goal " << goal.type;
        }
    });
}

TEST_F(Levels, FruitFindsItsWayOutFromEveryCell) {
    ForEach([](const LevelData& level, const PlainBoard& board) {
        const bool hasFruit = std::ranges::any_of(
            ReadProductionList(*level.currenCopyDetail),
            [](auto& slot) { return Required(TableManager::GetElementByID(slot.id)).CanDropatdown() == 1; });
        // The flag has to agree with the production list in both directions, also in levels
        // without fruit.
        EXPECT_EQ(level.lastRowShow, hasFruit);
        if (!hasFruit) return;
        const PlainBoard cleared = Cleared(level, board);
        for (const Cell cell : cleared.Where(std::mem_fn(&CellState::CanStayItemIn))) {
            // A failed ASSERT leaves this lambda, not the loop in ForEach, so one column is
            // reported and the next level is still checked.
            ASSERT_EQ(RestingPlace(cleared, cell).row, 0) << "col " << cell.col;
        }
    });
}

TEST_F(Levels, EveryHeroWalksHisWholePathToTheBarn) {
    ForEach([](const LevelData& level, const PlainBoard& board) {
        if (level.mode != CopyMode::TAFANG) return;
        const CellList path = FindHeroPath(board, *level.tfData);
        // Stops here on an empty path, because the next line reads its last cell.
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(board[path.back()].squareId, level.tfData->tfendID);
        // Looks from the squares to the path: a path square that lies apart from the route fails,
        // even if the route itself reaches the barn.
        for (const int pathId : level.tfData->tfGeZiIDs) {
            for (const Cell cell : board.CellsOfType(pathId)) EXPECT_TRUE(Contains(path, cell));
        }
    });
}

TEST_F(Levels, StarScoresRiseAndTwoStarsALevelPassEveryGate) {
    ForEach([](const LevelData& level, const PlainBoard&) {
        const Tab_Copydetail& row = *level.currenCopyDetail;
        const std::array scores{0, row.GetStarbyIndex(0), row.GetStarbyIndex(1), row.GetStarbyIndex(2),
                                row.StarMax()};
        // Finds the first pair that does not strictly rise, so equal scores fail too. The leading
        // 0 makes the first star cost more than nothing.
        EXPECT_EQ(std::ranges::adjacent_find(scores, std::greater_equal()), scores.end());
        // Two stars from each earlier level must be enough: level 1 may ask for none, level 10 for
        // at most 18.
        EXPECT_LE(row.OpenedLimited(), 2 * (level.currentLevel - 1));
    });
}

TEST_F(Levels, TheOneBoosterLessonFindsThePiecesThatItPointsAt) {
    constexpr int kBoosterLesson = 6;
    int lessons = 0;
    ForEach([&](const LevelData& level, const PlainBoard& board) {
        if (level.guildLevel != kBoosterLesson) return;
        ++lessons;
        for (const Cell cell : {Cell{5, 2}, Cell{2, 3}, Cell{8, 4}}) EXPECT_TRUE(board[cell].CanStayItemIn());
    });
    // Without this count the test would pass if no level had the lesson, as its checks would not
    // run.
    EXPECT_EQ(lessons, 1);
}

}  // namespace
}  // namespace lumaloo
