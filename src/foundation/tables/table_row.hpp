#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "foundation/tables/table_reader.hpp"

namespace MelkGame::Table {

/// Rows by id. A walk goes from the highest id down, and a row never moves once it is loaded.
template <class Row>
using Rows = std::map<int, Row, std::greater<>>;

/// What every row class can do. `TABLE_ROW` supplies the rest.
template <class Row>
class ITableOperate {
public:
    static std::string_view GetInstanceFile() { return Row::TAB_FILE_DATA; }

    /// Adds the file's rows, replacing those of the same id. Throws a TableException.
    static bool LoadTable(Rows<Row>& table) {
        ReaderPList(GetInstanceFile(), [&](const Cells& valuesList, std::string_view skey) {
            SerializableTable(valuesList, skey, table);
        });
        return true;
    }

    static void SerializableTable(const Cells& valuesList, std::string_view skey, Rows<Row>& table) {
        const int id = ReadKey(GetInstanceFile(), skey, valuesList.size(), Row::MAX_RECORD);
        Row row;
        row.ReadCells(valuesList);
        table.insert_or_assign(id, std::move(row));
    }

private:
    ITableOperate() = default;
    friend Row;
};

}  // namespace MelkGame::Table

/// Declares the row class Tab_<Name> from the one list of its columns, in file order:
///
///     COLUMN(ID_MAP_NAME, std::string, MapName)    read with MapName()
///     ARRAY(Star, 3)                               read with GetStarbyIndex(i); -1 outside it
///     ITEM(ID_STAR1, Star, 0)                      the column that fills one place of the array
#define TABLE_ROW(Name, file, COLUMNS)                                                              \
    class Tab_##Name : public ITableOperate<Tab_##Name> {                                           \
    public:                                                                                         \
        static constexpr std::string_view TAB_FILE_DATA = file;                                     \
        enum _ID { INVLAID_INDEX = -1, COLUMNS(TABLE_ID, TABLE_NOTHING, TABLE_ID) MAX_RECORD };     \
        COLUMNS(TABLE_COLUMN_GETTER, TABLE_ARRAY_GETTER, TABLE_NOTHING)                             \
                                                                                                    \
    private:                                                                                        \
        friend ITableOperate;                                                                       \
        void ReadCells(const Cells& cells){                                                         \
            COLUMNS(TABLE_READ_COLUMN, TABLE_NOTHING,                                               \
                    TABLE_READ_ITEM)} COLUMNS(TABLE_COLUMN_FIELD, TABLE_ARRAY_FIELD, TABLE_NOTHING) \
    }

#define TABLE_NOTHING(...)
#define TABLE_ID(id, ...) id,
#define TABLE_COLUMN_FIELD(id, Type, Name) Type m_##Name{};
#define TABLE_ARRAY_FIELD(Name, length) std::array<int, length> m_##Name{};
#define TABLE_READ_COLUMN(id, Type, Name) ReadCell(cells[id], m_##Name);
#define TABLE_READ_ITEM(id, Name, index) ReadCell(cells[id], m_##Name[index]);
#define TABLE_COLUMN_GETTER(id, Type, Name) \
    const Type& Name() const {              \
        return m_##Name;                    \
    }
#define TABLE_ARRAY_GETTER(Name, length)                        \
    static constexpr int k##Name##Count = (length);             \
    int Get##Name##byIndex(int idx) const {                     \
        return idx >= 0 && idx < (length) ? m_##Name[idx] : -1; \
    }
