#pragma once

#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"
#include "engine/routines/task.hpp"
#include "foundation/tables/board_rows.hpp"
#include "foundation/tables/economy_rows.hpp"
#include "foundation/tables/level_rows.hpp"
#include "foundation/tables/reserve_rows.hpp"

// clang-format off
/// Every table, in the order in which start-up loads them.
#define ALL_TABLES(TABLE) \
    TABLE(TableModel) TABLE(ChargeGift) TABLE(Copydetail) TABLE(Copystory) \
    TABLE(Dictclass) TABLE(Drop) TABLE(Element) TABLE(Equip) \
    TABLE(Equipback) TABLE(Equipshop) TABLE(Mission) TABLE(ParticleAnimation) \
    TABLE(Platformrubyconfig) TABLE(Powershop) TABLE(PushMessage) TABLE(Rubyshop) \
    TABLE(Sign) TABLE(Square) TABLE(TAchievement) TABLE(TAchievementSpecialChapter) \
    TABLE(TItem) TABLE(TRelation) TABLE(TSpecialChapter) TABLE(TUser) \
    TABLE(TUserCopy) TABLE(TUserEquip) TABLE(TourContent) TABLE(Zhuanpan)
// clang-format on

namespace MelkGame::Table {

/// The game's data tables. Each has two lookups, such as `GetEquip()` for all rows and
/// `GetEquipByID(id)` for one row or null; both load the table first when it is empty. A row stays
/// where it is for the life of the world.
class TableManager : public lumaloo::Service<TableManager> {
public:
    /// Loads every table, one a frame.
    static lumaloo::Task<> InitTable();

#define TABLE_LOOKUPS(Name)                     \
    static const Rows<Tab_##Name>& Get##Name(); \
    static const Tab_##Name* Get##Name##ByID(int nIdex);
    ALL_TABLES(TABLE_LOOKUPS)
#undef TABLE_LOOKUPS

private:
#define TABLE_FIELD(Name) Rows<Tab_##Name> g_##Name;
    ALL_TABLES(TABLE_FIELD)
#undef TABLE_FIELD
};

}  // namespace MelkGame::Table

namespace lumaloo {

using namespace MelkGame::Table;

/// For a row that has to exist: `Required(TableManager::GetEquipByID(id))` throws a MissingError.
template <class Row>
const Row& Required(const Row* row) {
    if (!row) ThrowMissing(typeid(Row).name());
    return *row;
}

}  // namespace lumaloo
