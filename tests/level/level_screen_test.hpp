/*
 * Provides the base fixture for tests of the screen around the board. The constructor writes two
 * level rows, a grid and a story into the asset folder and only then starts the move level,
 * because the game reads those files. The helpers give short access to the save, the limit, a
 * piece or an object on the screen, and turn a cell into a touch.
 */
#pragma once

#include <fmt/core.h>

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "drive/finger.hpp"
#include "foundation/roots/scene_manager.hpp"
#include "foundation/save/local_save.hpp"
#include "game_support/game_test.hpp"
#include "support/table_line.hpp"

namespace lumaloo {

/// A test of the screen around the board, in the whole game, with two levels of its own. Both have a full
/// board, a goal that is out of reach, and a story of two lines.
class LevelScreenTest : public GameTest {
public:
    static constexpr int kMoveLevel = 1;
    static constexpr int kTimedLevel = 2;

    LevelScreenTest() {
        using Row = Tab_Copydetail;
        // Shared by both levels, which differ only in COPYTYPE, set in the loop. The star
        // thresholds and the goal of 60 are what the derived tests count on.
        std::map<Row::_ID, std::string> columns = {{Row::ID_MAP_NAME, "full"},
                                                   {Row::ID_COPYMODE, "1"},
                                                   {Row::ID_MOVELIMITED_NUM, "40"},
                                                   {Row::ID_REQUESTMISSIONID1, "0"},
                                                   {Row::ID_REQUESTMISSIONNUM1, "60"},
                                                   {Row::ID_STAR1, "1000"},
                                                   {Row::ID_STAR2, "2000"},
                                                   {Row::ID_STAR3, "3000"},
                                                   {Row::ID_STARMAX, "4000"},
                                                   {Row::ID_FONT_TEXT, "1"},
                                                   {Row::ID_CANPRODUCEID1, "0"},
                                                   {Row::ID_CANPRODUCEID2, "1"},
                                                   {Row::ID_CANPRODUCEID3, "2"},
                                                   {Row::ID_CANPRODUCEID4, "3"},
                                                   {Row::ID_CANPRODUCEID5, "4"}};
        std::string levels;
        for (const int level : {kMoveLevel, kTimedLevel}) {
            // Type 1 makes the limit count time and type 0 moves.
            columns[Row::ID_COPYTYPE] = level == kTimedLevel ? "1" : "0";
            levels += TableLine<Row>(level, columns);
        }
        std::string grid;
        // The text has nine columns written out, while the number of rows follows kBoardSide; a
        // change of the side needs both.
        for (int row = 0; row < kBoardSide; ++row) grid += "1 1 1 1 1 1 1 1 1\n";
        assetFolder.Write("Table/copydetail.txt", levels);
        assetFolder.Write("Maps/full.txt", grid);
        // The fourth tab-separated field on names the line's text and the last one the next row: 1
        // leads to 2, and -1 ends the story.
        assetFolder.Write("Table/copystory.txt", "1\tNone\tlamb\tL_1039\t2\n2\tlamb\tNone\tL_1040\t-1\n");
        Play(fmt::format("level {}", kMoveLevel));
    }

    static LocalDataBase& Save() { return LocalDataBase::Instance(); }
    static int Limit() { return MissionManager::Instance().limitAmount; }
    // Dereferences the square's item, so the cell must hold a piece at the time of the call.
    static UIEliminateItemView& PieceAt(Cell cell) { return *Map::Instance().GetSquare(cell).item; }
    static SceneObject& Screen(std::string_view path) { return SceneManager::Instance().Game->Child(path); }

    void Touch(Cell cell) {
        // Looked up anew on each call, so it follows the piece and the present screen size. The
        // script takes whole pixels, hence the rounding.
        const Vec2 pixel = PixelOf(PieceAt(cell).Object().WorldPosition());
        Play(fmt::format("touch {} {}", std::lround(pixel.x), std::lround(pixel.y)));
    }
};

}  // namespace lumaloo
