/*
 * Writes a level's table and map into the asset folder, starts it, and steps the world until the
 * board rests. Start goes through StartLevel and then replaces the pieces that were dealt with
 * those of the text. Swap and Settle act on the level that runs, through the board's singletons,
 * so a level has to be started before they are called.
 */
#include "board_test.hpp"

#include <fmt/core.h>

#include "support/table_line.hpp"

namespace lumaloo {

BoardTest::BoardTest() {
    for (const char* page : {"VictoryController", "DefeatedController", "SuperGiftPage"}) {
        assetFolder.Write(fmt::format("Windows/{}.xml", page),
                          R"(<object><Page pageType="COVER"/></object>)");
    }
}

void BoardTest::StartLevel(int level) {
    if (!Map::Find()) AddBareBoard();
    SelectLevel(level);
    Map::Instance().MapOver();
    EliminateLogic::Instance().StartEleminate();
    Settle();
}

void BoardTest::Start(std::string_view board, Columns columns) {
    using Row = Tab_Copydetail;
    // merge leaves keys that are already present alone, so a caller's "1" for the moves wins over
    // the "20" here.
    columns.merge(Columns{{Row::ID_MAP_NAME, "test"},
                          {Row::ID_COPYTYPE, "0"},
                          {Row::ID_COPYMODE, "1"},
                          {Row::ID_MOVELIMITED_NUM, "20"},
                          {Row::ID_REQUESTMISSIONID1, "0"},
                          {Row::ID_REQUESTMISSIONNUM1, "99"},
                          {Row::ID_CANPRODUCEID1, "0"},
                          {Row::ID_CANPRODUCEID2, "1"},
                          {Row::ID_CANPRODUCEID3, "2"},
                          {Row::ID_CANPRODUCEID4, "3"},
                          {Row::ID_CANPRODUCEID5, "4"}});
    std::string levels;
    for (int id = 1; id <= 11; ++id) levels += TableLine<Row>(id, columns);
    assetFolder.Write("Table/copydetail.txt", levels);

    const PlainBoard cells = ReadBoard(board);
    std::string grid;
    for (const Cell cell : kAllCells)
        grid += fmt::format("{}{}", cells[cell].squareId, cell.col == 8 ? "\n" : " ");
    assetFolder.Write("Maps/test.txt", grid);

    StartLevel(1);
    // A board that can hold no move has ended the level by now, and gets no pieces.
    if (!LevelOver()) SetPieces(board);
}

void BoardTest::SetPieces(std::string_view board) {
    const PlainBoard wanted = ReadBoard(board);
    for (const Cell cell : kAllCells) {
        UISquareView& square = Square(cell);
        if (square.item) square.item->DestroyObj();
        if (wanted[cell].HasPiece())
            UIEliminateItemView::Load(square, wanted[cell].elementId, Map::Instance().Object());
    }
    // The hint found while the level settled refers to the pieces that were just replaced.
    Player().hintItems = Map::Instance().FindNextMove(Player().diction);
}

void BoardTest::Settle() {
    WaitForBoard([this] { Step(); });
}

void BoardTest::Swap(Cell from, Cell to) {
    TapPieces({from, to});
    // Settle may return at once while the board still waits for input, so the taps get a frame to
    // take effect first.
    Step();
    Settle();
}

}  // namespace lumaloo
