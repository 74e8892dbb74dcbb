// The board through the pointer, and the driver's commands for it.

#include <fmt/core.h>

#include "board/grid/map.hpp"
#include "bot/level_play.hpp"
#include "game_support/game_test.hpp"

namespace lumaloo {
namespace {

using BoardInput = GameTest;

TEST_F(BoardInput, AMoveIsMadeByDragOrByTwoTapsAndTheBotFinishesTheLevel) {
    Play("level 1");
    // Read before the first move, since the checks below count down from it.
    const int64_t moves = driver->State()["limit"].AsInteger();
    EXPECT_EQ(Play("board")["pieces"].Items().size(), kCellCount);

    const BotMove dragged = ChooseMoveNow().value();
    Play(fmt::format("swap {} {} {} {}", dragged.from.row, dragged.from.col, dragged.to.row, dragged.to.col));
    Play(fmt::format("expect limit {}", moves - 1));

    // Chosen anew, because the first move has changed the board.
    const BotMove tapped = ChooseMoveNow().value();
    for (const Cell cell : {tapped.from, tapped.to}) {
        // The piece is looked up by its cell just before each tap and tapped by its object's name.
        Play(fmt::format("tap \"{}\"", Map::Instance().GetSquare(cell).item->Object().name));
    }
    // Waits for the count, as two taps have no command that sees the move through.
    Play(fmt::format("until limit {}", moves - 2));

    Play("autoplay \n expect procedure 10");
    // The level is over, so the driver refuses even a swap of neighbours.
    EXPECT_THROW(Play("swap 4 4 4 5"), DriveError);
}

}  // namespace
}  // namespace lumaloo
