/*
 * Declares the row classes of the shop, gift, sign-in, wheel and notification tables. Each column
 * list is expanded several times by TABLE_ROW: into the enum of cell positions, the getters, the
 * body of ReadCells and the fields. A line of the file is a key followed by the listed columns, so
 * the order of a list has to match its file. MAX_RECORD ends up as the column count, and ReadKey
 * rejects a line with any other number of values.
 */
#pragma once

#include "foundation/tables/table_row.hpp"

namespace MelkGame::Table {

// clang-format off

/// A booster; EnumID holds its EquipEnumID.
#define EQUIP_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_DETIAL, std::string, Detial) \
    COLUMN(ID_SPRITENAME, std::string, SpriteName) \
    COLUMN(ID_ENUMID, int, EnumID) \
    COLUMN(ID_EQUIPSHOPID, int, Equipshopid)
// INVLAID_INDEX is -1, so the positions start at 0: ID_DETIAL is 0, ID_EQUIPSHOPID is 3 and
// MAX_RECORD is 4. A line therefore has five cells, counting its key.
TABLE_ROW(Equip, "equip.txt", EQUIP_COLUMNS);

/// An offer of the booster shop.
#define EQUIPSHOP_COLUMNS(COLUMN, ARRAY, ITEM) \
    ARRAY(GetNum, 3) \
    ARRAY(Equipid, 3) \
    COLUMN(ID_DETIAL, std::string, Detial) \
    COLUMN(ID_SHOPTYPE, int, ShopType) \
    COLUMN(ID_GIFTNAME, std::string, GiftName) \
    COLUMN(ID_COSTRUBY, int, CostRuby) \
    ITEM(ID_GETNUM1, GetNum, 0) ITEM(ID_EQUIPID1, Equipid, 0) \
    ITEM(ID_GETNUM2, GetNum, 1) ITEM(ID_EQUIPID2, Equipid, 1) \
    ITEM(ID_GETNUM3, GetNum, 2) ITEM(ID_EQUIPID3, Equipid, 2) \
    COLUMN(ID_SPRITENAME, std::string, SpriteName) \
    COLUMN(ID_BUYCOUNT, int, BuyCount)
// ARRAY declares storage and a getter but takes no cell; the ITEM entries take the cells.
// ID_GETNUM1 is 4, so index 1 of GetNum comes from value cell 6 and index 1 of Equipid from cell
// 7.
TABLE_ROW(Equipshop, "equipshop.txt", EQUIPSHOP_COLUMNS);

/// An offer of the stamina shop.
#define POWERSHOP_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_DETIAL, std::string, Detial) \
    COLUMN(ID_SPRITENAME, std::string, SpriteName) \
    COLUMN(ID_COSTRUBY, int, CostRuby) \
    COLUMN(ID_GETNUM, int, GetNum)
TABLE_ROW(Powershop, "powershop.txt", POWERSHOP_COLUMNS);

/// A diamond pack.
#define RUBYSHOP_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_DETIAL, std::string, Detial) \
    COLUMN(ID_SPRITENAME, std::string, SpriteName) \
    COLUMN(ID_COSTRMB, int, CostRMB) \
    COLUMN(ID_GETNUM, int, GetNum) \
    COLUMN(ID_BASENUM, int, BaseNum) \
    COLUMN(ID_SONGNUM, int, SongNum)
TABLE_ROW(Rubyshop, "rubyshop.txt", RUBYSHOP_COLUMNS);

/// The gift that comes with the first purchase of diamonds.
#define CHARGE_GIFT_COLUMNS(COLUMN, ARRAY, ITEM) \
    ARRAY(GetNum, 3) \
    ARRAY(Equipid, 3) \
    COLUMN(ID_DETIAL, std::string, Detial) \
    COLUMN(ID_CHARGEMONEY, int, ChargeMoney) \
    COLUMN(ID_GIFTNAME, std::string, GiftName) \
    ITEM(ID_GETNUM1, GetNum, 0) ITEM(ID_EQUIPID1, Equipid, 0) \
    ITEM(ID_GETNUM2, GetNum, 1) ITEM(ID_EQUIPID2, Equipid, 1) \
    ITEM(ID_GETNUM3, GetNum, 2) ITEM(ID_EQUIPID3, Equipid, 2) \
    COLUMN(ID_GETZUANSHINUM, int, GetzuanshiNUM) \
    COLUMN(ID_GETPOWERNUM, int, GetPowerNUM)
// Three columns come before the pairs, so ID_GETNUM1 is 3 here but 4 in Equipshop. Use the enum
// names rather than numbers carried over from the other table.
TABLE_ROW(ChargeGift, "charge_gift.txt", CHARGE_GIFT_COLUMNS);

/// The store's product id for a diamond pack.
#define PLATFORMRUBYCONFIG_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_RID, int, RID) \
    COLUMN(ID_IDENTIFICATION, std::string, Identification) \
    COLUMN(ID_PLATFORMID, int, PlatformId) \
    COLUMN(ID_PRICE, int, Price)
TABLE_ROW(Platformrubyconfig, "platformrubyconfig.txt", PLATFORMRUBYCONFIG_COLUMNS);

/// A sign-in reward, by year, week and day of the week.
#define SIGN_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_YEAR, int, Year) \
    COLUMN(ID_WEEKOFYEAR, int, WeekOfYear) \
    COLUMN(ID_DAYOFWEEK, int, DayOfWeek) \
    COLUMN(ID_CLASSID, int, Classid) \
    COLUMN(ID_PROPID, int, Propid) \
    COLUMN(ID_OBJID, int, Objid) \
    COLUMN(ID_NUM, int, Num)
// The map key is the line's own first cell, not the date, so GetSignByID cannot be given a day;
// Year, WeekOfYear and DayOfWeek are ordinary values to compare.
TABLE_ROW(Sign, "sign.txt", SIGN_COLUMNS);

/// A slot of the lucky wheel; Rate is its weight.
#define ZHUANPAN_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_CLASSID, int, Classid) \
    COLUMN(ID_PROPID, int, Propid) \
    COLUMN(ID_OBJID, int, Objid) \
    COLUMN(ID_NUM, int, Num) \
    COLUMN(ID_RATE, int, Rate)
// A walk over the rows meets the highest id first, so running sums of Rate build up in that order,
// not in file order.
TABLE_ROW(Zhuanpan, "zhuanpan.txt", ZHUANPAN_COLUMNS);

/// A local notification.
#define PUSH_MESSAGE_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_SPMID, int, SPMId) \
    COLUMN(ID_MSGTYPE, int, MsgType) \
    COLUMN(ID_MSGNAME, std::string, MsgName) \
    COLUMN(ID_MSGTEXT, std::string, MsgText) \
    COLUMN(ID_DAYS, std::string, Days) \
    COLUMN(ID_TIME, std::string, Time) \
    COLUMN(ID_STATICNAME, std::string, StaticName)
// Days and Time are kept as raw text, so loading does not check their form.
TABLE_ROW(PushMessage, "pushMessage.txt", PUSH_MESSAGE_COLUMNS);

// clang-format on

}  // namespace MelkGame::Table
