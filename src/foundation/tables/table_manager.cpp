/*
 * Expands ALL_TABLES into the start-up loader and a pair of lookups for each table, all working on
 * the maps held by the one TableManager instance.
 */
#include "foundation/tables/table_manager.hpp"

#include "engine/routines/wait.hpp"

namespace MelkGame::Table {

// Waiting a frame after each table spreads the parsing out. A table that a lookup has already
// filled is read again here, and its rows are overwritten in place, so pointers to them stay
// valid.
lumaloo::Task<> TableManager::InitTable(){
#define TABLE_LOAD(Name)                        \
    Tab_##Name::LoadTable(Instance().g_##Name); \
    co_await lumaloo::NextFrame();
    ALL_TABLES(TABLE_LOAD)}

// An empty map is what marks a table as not loaded, so a file without rows is read again at each
// lookup.
#define TABLE_LOOKUPS(Name)                                      \
    const Rows<Tab_##Name>& TableManager::Get##Name() {          \
        Rows<Tab_##Name>& table = Instance().g_##Name;           \
        if (table.empty()) Tab_##Name::LoadTable(table);         \
        return table;                                            \
    }                                                            \
    const Tab_##Name* TableManager::Get##Name##ByID(int nIdex) { \
        return lumaloo::FindIn(Get##Name(), nIdex);              \
    }
ALL_TABLES(TABLE_LOOKUPS)

}  // namespace MelkGame::Table
