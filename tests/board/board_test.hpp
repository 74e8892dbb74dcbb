#pragma once

#include <map>

#include "board/cycle/eliminate_logic.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/grid/map.hpp"
#include "bot/level_play.hpp"
#include "foundation/events/event_manager.hpp"
#include "support/world_test.hpp"
#include "text_board.hpp"

namespace lumaloo {

/// A level played on a board with nothing around it.
class BoardTest : public WorldTest {
public:
    using Columns = std::map<Tab_Copydetail::_ID, std::string>;
    using enum EliminateProcedureType;

    BoardTest();

    /// Starts a level of the tables, and waits until it takes input or is over.
    void StartLevel(int level);
    /// Starts a level whose cells and first pieces are those of the text. Unless the columns say
    /// otherwise, it has 20 moves, asks for 99 red pieces, and refills with the five base pieces.
    void Start(std::string_view board, Columns columns = {});
    void SetPieces(std::string_view board);

    /// Steps until the board waits for input or the level is over.
    void Settle();
    void Swap(Cell from, Cell to);
    template <class... Cells>
    void Boost(EventDefine event, Cells... cells) {
        EventManager::Instance().Fire(event, Square(cells).item...);
        Step();
        Settle();
    }

    static UISquareView& Square(Cell cell) { return Map::Instance().GetSquare(cell); }
    static int Piece(Cell cell) { return Square(cell).State().elementId; }
    static int Count(int squareId) { return static_cast<int>(Map::Instance().GetSquares(squareId).size()); }
    static int Collected(int goal) { return MissionManager::Instance().GetMissionByID(goal)->amount; }
    static int& Limit() { return MissionManager::Instance().limitAmount; }
    static EliminatePlayer& Player() { return EliminatePlayer::Current(); }
    static bool IsIn(EliminateProcedureType type) {
        return Player().GetEliminateProcedureManager().IsIn(type);
    }
};

}  // namespace lumaloo
