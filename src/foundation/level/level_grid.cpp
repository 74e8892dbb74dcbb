/*
 * Turns a text of blank-separated integers into a flat 81-cell grid. Rows are gathered and ordered
 * first and copied over the given grid last, so a bad line throws before any cell is written.
 */
#include "foundation/level/level_grid.hpp"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/core/errors.hpp"
#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

std::vector<int> ParseRow(std::string_view fileName, int lineNumber, std::string_view line) {
    std::vector<int> row;
    for (const std::string_view cell : SplitNonEmpty(line, ' ')) {
        if (row.size() == kGridSide) throw FileError(fileName, lineNumber, "more than 9 cells in a line");
        const std::optional<int> value = ParseInt(cell);
        if (!value) throw FileError(fileName, lineNumber, fmt::format("\"{}\" is not an integer", cell));
        row.push_back(*value);
    }
    return row;
}

}  // namespace

LevelGrid ParseGrid(std::string_view fileName, std::string_view text, GridOrder order, LevelGrid grid) {
    std::vector<std::vector<int>> rows;
    int lineNumber = 0;
    for (const std::string_view rawLine : Split(text, '\n')) {
        // Blank lines count too, so the number in an error matches the text.
        ++lineNumber;
        const std::string_view line = Trim(rawLine);
        if (line.empty()) continue;
        if (rows.size() == kGridSide) throw FileError(fileName, lineNumber, "more than 9 lines");
        rows.push_back(ParseRow(fileName, lineNumber, line));
    }
    // Only the rows read are reversed: of three TopDown lines the third becomes row 0, and rows 3
    // to 8 stay untouched.
    if (order == GridOrder::TopDown) std::reverse(rows.begin(), rows.end());
    for (size_t row = 0; row < rows.size(); ++row) {
        std::copy(rows[row].begin(), rows[row].end(), grid.begin() + row * kGridSide);
    }
    return grid;
}

}  // namespace lumaloo
