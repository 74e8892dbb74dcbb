// The input is read as the file of one table, and of every other that is as wide as its first line.

#include <algorithm>

#include "foundation/tables/table_manager.hpp"
#include "fuzz_target.hpp"

namespace lumaloo {
namespace {

template <class Row>
void ReadAs(std::string_view text) {
    Rows<Row> rows;
    try {
        ReadTableText(Row::GetInstanceFile(), text, [&](const Cells& values, std::string_view key) {
            Row::SerializableTable(values, key, rows);
        });
    } catch (const TableException& error) {
        Insist(std::string_view(error.what()).starts_with("Table/"), "a refusal names the file");
    }
}

}  // namespace

void TryInput(std::string_view input) {
    ReadAs<Tab_Zhuanpan>(input);
    const auto width = std::ranges::count(input.substr(0, input.find('\n')), '\t');
#define READ_AS(Name) \
    if (width == Tab_##Name::MAX_RECORD) ReadAs<Tab_##Name>(input);
    ALL_TABLES(READ_AS)
#undef READ_AS
}

}  // namespace lumaloo
