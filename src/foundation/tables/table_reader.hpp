#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumaloo {

/// A table file that cannot be used. Out of the reader, its message begins with the file and line.
class TableException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The format's {0}, {1} and {2} are replaced by the values.
    static TableException ErrorReader(std::string_view fort, const std::vector<std::string>& args);
};

}  // namespace lumaloo

namespace MelkGame::Table {

using lumaloo::TableException;
using Cells = std::vector<std::string_view>;
/// Turns the value cells and the key cell of one line into a row of its table.
using LineParser = std::function<void(const Cells& valuesList, std::string_view skey)>;

/// Feeds the lines of a table's text to the parser: tab-separated, no header, empty lines skipped.
void ReadTableText(std::string_view fileName, std::string_view text, const LineParser& parse);
/// The same for a table file: the one under "Table/" in the data folder if there is one, else the asset.
void ReaderPList(std::string_view xmlFile, const LineParser& parse);

/// Checks the key and the number of values of a line, and returns the key.
int ReadKey(std::string_view fileName, std::string_view skey, size_t valueCount, size_t columnCount);
void ReadCell(std::string_view cell, int& value);
void ReadCell(std::string_view cell, float& value);
void ReadCell(std::string_view cell, std::string& value);

}  // namespace MelkGame::Table
