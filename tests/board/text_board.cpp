/*
 * Turns a drawn text into a PlainBoard, from lines to words to cells. ReadBoard cuts and pads the
 * text, ReadCellState splits a word into piece and square, and ReadElement works out the piece id.
 */
#include "text_board.hpp"

#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

int ReadElement(std::string_view word, Cell cell) {
    constexpr std::string_view kColors = "RBYGP";
    constexpr std::string_view kVariants = " -|*";
    switch (word.front()) {
        case '.': return kNoId;
        // The remainder is 0, 1 or 2, so the ids are 2 to 4, the places of Y, G and P in kColors.
        case '?': return 2 + (cell.col + 2 * cell.row) % 3;
        case 'W': return 40;
        case 'A': return 50;
        case '(': return ParseInt(word.substr(1, word.size() - 2)).value();
        default:
            // The colour gives the units and the variant the tens: "G|" is 3 + 10 * 2 = 23.
            return static_cast<int>(kColors.find(word[0]) +
                                    10 * (word.size() > 1 ? kVariants.find(word[1]) : 0));
    }
}

CellState ReadCellState(std::string_view word, Cell cell) {
    if (word == "_") return CellState::Of(0);
    if (word == "x") return CellState::Of(2);
    if (word == "#") return CellState::Of(3);
    const std::vector<std::string_view> parts = Split(word, ':');
    return CellState::Of(parts.size() > 1 ? ParseInt(parts[1]).value() : kPlainSquare,
                         ReadElement(parts[0], cell));
}

}  // namespace

PlainBoard ReadBoard(std::string_view text) {
    std::vector<std::string_view> lines = Split(Trim(text), '\n');
    std::ranges::reverse(lines);
    // Missing rows become empty lines at the top, whose cells all read as "?"; surplus lines at
    // the top are cut off.
    lines.resize(kBoardSide);
    PlainBoard board;
    for (const Cell cell : kAllCells) {
        const std::vector<std::string_view> words = Words(lines[cell.row]);
        board[cell] = ReadCellState(cell.col < std::ssize(words) ? words[cell.col] : "?", cell);
    }
    return board;
}

}  // namespace lumaloo
