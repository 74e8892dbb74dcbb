/*
 * Turns tab-separated text into calls that fill table rows. ReaderPList finds the text,
 * ReadTableText cuts it into lines and cells, and the parser it calls uses ReadKey and then
 * ReadCell for the columns. Failures travel as TableException and gain the file and line on the
 * way out. The first bad line ends the load, and rows stored before it stay in the table.
 */
#include "foundation/tables/table_reader.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/files/files.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {

TableException TableException::ErrorReader(std::string_view fort, const std::vector<std::string>& args) {
    return TableException(FillPlaceholders(fort, args));
}

}  // namespace lumaloo

namespace MelkGame::Table {

using namespace lumaloo;

namespace {

template <class Number>
Number Converted(std::optional<Number> number, std::string_view cell, std::string_view kind) {
    if (!number) throw TableException(fmt::format("\"{}\" is not {}", cell, kind));
    return *number;
}

}  // namespace

void ReadTableText(std::string_view fileName, std::string_view text, const LineParser& parse) {
    // Spreadsheet programs put a byte-order mark before the first key.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Counted before empty lines are skipped, so the number in an error matches the line in
        // the file.
        ++lineNumber;
        if (line.empty()) continue;
        try {
            const Cells cells = Split(line, '\t');
            if (cells[0].empty())
                throw TableException::ErrorReader("Load File{0} Fail!!!", {std::string(fileName)});
            // The line "7", tab, "abc", tab, "3" gives the key "7" and the values "abc" and "3".
            // The cells are views into the text, so a parser must copy what it keeps.
            parse({cells.begin() + 1, cells.end()}, cells[0]);
        } catch (const TableException& error) {
            throw TableException(fmt::format("Table/{}:{}: {}", fileName, lineNumber, error.what()));
        }
    }
}

void ReaderPList(std::string_view xmlFile, const LineParser& parse) {
    // Whatever follows the first dot is dropped and .txt added, so "sign.txt" and "sign" both give
    // "Table/sign.txt".
    const std::string path = fmt::format("Table/{}.txt", xmlFile.substr(0, xmlFile.find('.')));
    const std::string& dataDir = World::Current().Options().dataDir;
    std::optional<std::string> text;
    // A file found in the data folder replaces the whole asset; the two are not merged.
    if (!dataDir.empty()) text = ReadFile(dataDir + "/" + path);
    if (!text) text = Resources::Instance().Read(path);
    if (!text) throw TableException(path + ": no such table");
    ReadTableText(xmlFile, *text, parse);
}

int ReadKey(std::string_view fileName, std::string_view skey, size_t valueCount, size_t columnCount) {
    const std::string file(fileName);
    if (skey.empty()) throw TableException::ErrorReader("Read File{0} as key is Empty Fail!!!", {file});
    // The count has to match exactly, because ReadCells then indexes the cells by column id
    // without checking bounds.
    if (valueCount != columnCount) {
        throw TableException::ErrorReader("Load {0} error as CodeSize:{1} not Equal DataSize:{2}",
                                          {file, "MAX_RECORD", std::to_string(valueCount)});
    }
    int key = 0;
    ReadCell(skey, key);
    return key;
}

void ReadCell(std::string_view cell, int& value) {
    value = Converted(ParseInt(cell), cell, "an integer");
}
void ReadCell(std::string_view cell, float& value) {
    value = Converted(ParseFloat(cell), cell, "a number");
}
void ReadCell(std::string_view cell, std::string& value) {
    value = cell;
}

}  // namespace MelkGame::Table
