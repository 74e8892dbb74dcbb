/*
 * Registers the commands that start a level, swap two pieces, let the bot play and print the
 * board, and adds the level's members to `state`. A swap goes through the same input as a player's
 * finger, while starting a level calls the scene and page managers directly. The commands that
 * play wait for the board by running the driver's frames, so that each begins and ends with a
 * board that takes input or a level that is over. Requests that cannot be carried out end in a
 * DriveError.
 */
#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "board/grid/piece_selection.hpp"
#include "bot/level_play.hpp"
#include "drive/commands.hpp"
#include "drive/finger.hpp"
#include "foundation/boxes/box_manager.hpp"
#include "foundation/pages/page_manager.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "ui/input/input.hpp"

namespace lumaloo {
namespace {

using Arguments = Driver::Arguments;

// The logic object can be absent, so it is tested before the player is asked.
bool InLevel() {
    EliminateLogic* logic = EliminateLogic::Find();
    return logic && logic->GetEliminatePlayer().gaming;
}

void RequireLevel() {
    if (!InLevel()) throw DriveError("no level is being played");
}

// Outside a level it adds nothing, so a script that checks `score` there finds no such member,
// rather than a zero.
void DescribeLevel(Json& state) {
    if (!InLevel()) return;
    const auto* procedure = EliminatePlayer::Current().GetEliminateProcedureManager().GetActiveProcedure();
    const MissionManager& missions = MissionManager::Instance();
    Json::Array goals;
    for (const Mission& goal : LevelData::Instance().requestMissions) {
        // A goal of which nothing has been collected may have no entry, and then counts as 0.
        const Mission* collected = missions.GetMissionByID(goal.type);
        goals.push_back(Json::Object{
            {"id", goal.type}, {"have", collected ? collected->amount : 0}, {"need", goal.amount}});
    }
    state.Set("level", LocalDataBase::Instance().GetSelectCopyLevel());
    // 0 stands for no active procedure.
    state.Set("procedure", procedure ? static_cast<int>(procedure->GetProcedureType()) : 0);
    state.Set("limit", missions.limitAmount);
    state.Set("score", missions.completedScore);
    state.Set("goals", std::move(goals));
}

// `cells` and `pieces` run in the order of Map's squares, so equal positions in both belong to the
// same square.
Json DescribeBoard() {
    RequireLevel();
    if (Map::Instance().Squares().empty()) throw DriveError("there is no board");
    Json::Array cells;
    Json::Array pieces;
    for (const Ref<UISquareView>& square : Map::Instance().Squares()) {
        cells.push_back(square->tab_id());
        pieces.push_back(square->State().elementId);
    }
    const EliminatePlayer& player = EliminatePlayer::Current();
    Json::Array hint;
    for (const Ref<UIEliminateItemView>& piece : player.hintItems) {
        // A hinted piece may be gone or stand on no square, and is then left out, so `hint` can be
        // shorter than the hint itself.
        if (piece && piece->staySquare) hint.push_back(piece->staySquare->Place().Index());
    }
    return Json::Object{{"cells", std::move(cells)},
                        {"pieces", std::move(pieces)},
                        {"hint", std::move(hint)},
                        {"direction", static_cast<int>(player.diction)}};
}

// Lets the bot's functions run frames without knowing the driver. The result refers to the driver
// and must not outlive it.
std::function<void()> FramesOf(Driver& driver) {
    return [&driver] { driver.Step(); };
}

// The level number is checked first, so that a wrong one leaves the current game untouched. Then
// pages, the message box and a running level are closed before the new level is selected and
// entered.
void StartLevel(Driver& driver, int level) {
    if (!TableManager::GetCopydetailByID(level))
        throw DriveError("there is no level " + std::to_string(level));
    if (LocalDataBase::Instance().copyModels.empty()) LocalDataBase::InitCopyDatas();
    PageManager::Instance().CloseAllPage();
    BoxManager::Instance().RemoveMessageboxDirectly();
    if (InLevel()) EliminatePlayer::Current().ReturnToMain(false);

    SelectLevel(level);
    SceneManager& scene = SceneManager::Instance();
    // The way into a level depends on the root that is showing: from the login it differs from the
    // one from the main screen.
    scene.Login->Active() ? scene.LoginToGame() : scene.UIToGame();
    SkipStory(FramesOf(driver));
    WaitForBoard(FramesOf(driver));
}

// Reads two arguments, row and then column. For `swap 3 4 3 5`, `first` is 0 for the cell (3, 4)
// and 2 for (3, 5). Run has already checked that there are enough.
Cell CellArgument(const Arguments& arguments, size_t first) {
    const Cell cell{IntegerArgument(arguments[first]), IntegerArgument(arguments[first + 1])};
    if (!cell.Inside()) throw DriveError("rows and columns run from 0 to 8");
    return cell;
}

void Swap(Driver& driver, Cell from, Cell to) {
    RequireLevel();
    if (Distance(from, to) != 1) throw DriveError("the two cells are no neighbours");
    // Positions are read only once the board rests, since a falling piece would no longer be where
    // the finger goes down.
    WaitForBoard(FramesOf(driver));
    if (!EliminatePlayer::Current().WaitsForInput()) throw DriveError("the level is over");

    const UISquareView& start = Map::Instance().GetSquare(from);
    if (!start.item) throw DriveError("there is no piece to drag");
    const Vec2 pixel = PixelOf(start.Object().WorldPosition());
    const EventListener* hit = Input::Instance().ListenerAt(pixel);
    // Another listener on top would receive the press, and the drag would then move nothing or
    // something else. The error names that object.
    if (!hit || &hit->Object() != &start.item->Object()) {
        throw DriveError("the piece is covered by " +
                         (hit ? hit->Object().Path() : "the edge of the screen"));
    }
    // A press beside a selected piece would swap with that one.
    if (PieceSelection::Instance().selectedItemCache) PieceSelection::Instance().Select(nullptr);
    Drag(driver, pixel, PixelOf(Map::Instance().GetSquare(to).Object().WorldPosition()));
    WaitForBoard(FramesOf(driver));
}

Json Autoplay(Driver& driver) {
    RequireLevel();
    const LevelOutcome outcome = PlayOut(FramesOf(driver));
    return Json::Object{{"won", outcome.won}, {"stars", outcome.stars}, {"score", outcome.score}};
}

}  // namespace

void AddBoardCommands(Driver& driver) {
    driver.describers.push_back(DescribeLevel);
    driver.AddCommand("board", [](const Arguments&) { return DescribeBoard(); });
    driver.AddCommand("autoplay", [&](const Arguments&) { return Autoplay(driver); });
    driver.AddCommand("level N", [&](const Arguments& a) {
        StartLevel(driver, IntegerArgument(a[0]));
        return Json();
    });
    driver.AddCommand("swap ROW COL ROW COL", [&](const Arguments& a) {
        Swap(driver, CellArgument(a, 0), CellArgument(a, 2));
        return Json();
    });
}

}  // namespace lumaloo
