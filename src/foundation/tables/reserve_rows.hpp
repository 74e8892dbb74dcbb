/*
 * Declares row classes whose tables go through the same loading as the others, so a missing file
 * or a malformed line here still ends start-up loading with a TableException. ALL_TABLES names
 * each of these classes, so removing one means removing its entry there as well. The first
 * TABLE_ROW argument forms the class and lookup names, while the string alone chooses the file.
 */
#pragma once

#include "foundation/tables/table_row.hpp"

// Tables that are loaded and checked at start-up, but that nothing in the game reads.
namespace MelkGame::Table {

// clang-format off

#define TABLE_MODEL_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_EFFECTID, int, EffectID) \
    COLUMN(ID_CD_ROUND, int, CdRound) \
    COLUMN(ID_LOGIC_ID, int, LogicId) \
    COLUMN(ID_ORDER, int, Order) \
    COLUMN(ID_PERCENT, int, Percent) \
    COLUMN(ID_DATA, int, Data) \
    COLUMN(ID_EXAMPLE, std::string, Example)
// The file name keeps its capitals on the way to the path, giving "Table/TableModel.txt", so the
// case matters wherever file names are case-sensitive.
TABLE_ROW(TableModel, "TableModel.txt", TABLE_MODEL_COLUMNS);

#define DICTCLASS_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_STATICNAME, std::string, StaticName)
// With a single column MAX_RECORD is 1, so a line is a key, one tab and the text; a second tab
// would make it two values and fail the count check.
TABLE_ROW(Dictclass, "dictclass.txt", DICTCLASS_COLUMNS);

#define EQUIPBACK_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_DETIAL, std::string, Detial) \
    COLUMN(ID_SPRITENAME, std::string, SpriteName) \
    COLUMN(ID_ENUMID, int, EnumID)
TABLE_ROW(Equipback, "equipback.txt", EQUIPBACK_COLUMNS);

#define T_ACHIEVEMENT_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_USERGUID, int, UserGuid) \
    COLUMN(ID_COPYID, int, Copyid) \
    COLUMN(ID_IDLEVEL, int, Idlevel)
// UserGuid is a value, not the map key, so several rows may share it.
TABLE_ROW(TAchievement, "t_achievement.txt", T_ACHIEVEMENT_COLUMNS);

#define T_ACHIEVEMENT_SPECIAL_CHAPTER_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_USERGUID, int, UserGuid) \
    COLUMN(ID_COPYID, int, Copyid) \
    COLUMN(ID_NUM, int, Num) \
    COLUMN(ID_SUCCESSNUM, int, Successnum) \
    COLUMN(ID_PLAYNUM, int, Playnum)
TABLE_ROW(TAchievementSpecialChapter, "t_achievement_special_chapter.txt", T_ACHIEVEMENT_SPECIAL_CHAPTER_COLUMNS);

#define T_ITEM_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_USERGUID, int, UserGuid) \
    COLUMN(ID_ITEMID, int, Itemid) \
    COLUMN(ID_ITEMCOUNT, int, Itemcount) \
    COLUMN(ID_ISVALID, int, Isvalid)
// Lines with the same first cell replace one another and the last one stays, even if their Itemid
// differs.
TABLE_ROW(TItem, "t_item.txt", T_ITEM_COLUMNS);

#define T_RELATION_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_USERGUID, int, UserGuid) \
    COLUMN(ID_TRAGETUSERGUID, int, TragetUserGuid) \
    COLUMN(ID_RELATION, int, Relation)
TABLE_ROW(TRelation, "t_relation.txt", T_RELATION_COLUMNS);

#define T_SPECIAL_CHAPTER_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_USERGUID, int, UserGuid) \
    COLUMN(ID_COPYID, int, Copyid) \
    COLUMN(ID_ISOPEN, int, Isopen)
TABLE_ROW(TSpecialChapter, "t_special_chapter.txt", T_SPECIAL_CHAPTER_COLUMNS);

#define T_USER_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_USERGUID, int, UserGuid) \
    COLUMN(ID_ACCOUNT, int, Account) \
    COLUMN(ID_USERLEVEL, int, Userlevel) \
    COLUMN(ID_GOLD, int, Gold) \
    COLUMN(ID_MONEY, int, Money) \
    COLUMN(ID_LIVE, int, Live) \
    COLUMN(ID_WORLDSORT, int, Worldsort)
// All seven values are integers, Account included, so a name in that cell would be rejected.
TABLE_ROW(TUser, "t_user.txt", T_USER_COLUMNS);

#define T_USER_COPY_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_PID, int, PID) \
    COLUMN(ID_COPYID, int, CopyID) \
    COLUMN(ID_STAR, int, Star)
TABLE_ROW(TUserCopy, "t_user_copy.txt", T_USER_COPY_COLUMNS);

#define T_USER_EQUIP_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_PID, int, PID) \
    COLUMN(ID_EQUIPENUMID, int, EquipEnumID) \
    COLUMN(ID_NUM, int, Num)
// EquipEnumID is stored as a bare int; nothing ties it to a row of another table at load time.
TABLE_ROW(TUserEquip, "t_user_equip.txt", T_USER_EQUIP_COLUMNS);

// clang-format on

}  // namespace MelkGame::Table
