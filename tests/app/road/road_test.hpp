#pragma once

#include <map>
#include <string>

#include "foundation/tables/level_rows.hpp"
#include "game_support/game_test.hpp"

namespace lumaloo {

/// A game over a table of its own, whose levels are all won in a move or two.
class RoadTest : public GameTest {
public:
    using Row = MelkGame::Table::Tab_Copydetail;
    using Cells = std::map<Row::_ID, std::string>;

    /// Before the game starts. `changes` has, by level, the cells that differ from the easy level's.
    void WriteLevels(int count, const std::map<int, Cells>& changes = {});
    /// Logs in as a returning player who has won every level below `level` with `stars`.
    void ArriveAt(int level, int stars = 3, int stamina = 15, int diamonds = 0);
    /// From the page before a level to its victory page.
    void StartAndWin();
};

}  // namespace lumaloo
