#pragma once

#include <map>
#include <string>

namespace lumaloo {

/// One line of a table's file, with -1 in every column that is not named.
template <class Row>
std::string TableLine(int id, const std::map<typename Row::_ID, std::string>& cells = {}) {
    std::string line = std::to_string(id);
    for (int column = 0; column < Row::MAX_RECORD; ++column) {
        const auto cell = cells.find(static_cast<Row::_ID>(column));
        line += "\t" + (cell == cells.end() ? "-1" : cell->second);
    }
    return line + "\n";
}

}  // namespace lumaloo
