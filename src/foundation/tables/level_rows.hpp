/*
 * Declares the row classes for levels, story lines, tower-defence layouts and level goals. The
 * column lists feed TABLE_ROW, which derives the cell positions, fields, getters and reading code
 * from the same list, so these cannot drift apart. Numbered columns of the file are gathered into
 * arrays: an ARRAY entry makes the array, and each ITEM entry ties one cell to one place in it.
 * The numbers in the ids count from 1, while the getters count from 0. Rows refer to other rows by
 * plain integers, which loading does not follow.
 */
#pragma once

#include "foundation/tables/table_row.hpp"

namespace MelkGame::Table {

// clang-format off

/// A level. The ids run from 1 without gaps.
#define COPYDETAIL_COLUMNS(COLUMN, ARRAY, ITEM) \
    ARRAY(Star, 3) \
    ARRAY(RequestMissionID, 4) \
    ARRAY(RequestMissionNum, 4) \
    ARRAY(CanProduceID, 10) \
    ARRAY(CanExistNum, 10) \
    ARRAY(CanProduceMax, 10) \
    COLUMN(ID_COPYNAME, int, Copyname) \
    COLUMN(ID_COST_VALUE, int, CostValue) \
    COLUMN(ID_MAP_NAME, std::string, MapName) \
    COLUMN(ID_STARNUMNEED, int, StarNumNeed) \
    COLUMN(ID_SCOREREQUEST, int, ScoreRequest) \
    ITEM(ID_STAR1, Star, 0) \
    ITEM(ID_STAR2, Star, 1) \
    ITEM(ID_STAR3, Star, 2) \
    COLUMN(ID_STARMAX, int, StarMax) \
    COLUMN(ID_OPENEDLIMITED, int, OpenedLimited) \
    COLUMN(ID_MAX_GOLDBASE, int, MaxGoldBase) \
    ITEM(ID_REQUESTMISSIONID1, RequestMissionID, 0) ITEM(ID_REQUESTMISSIONNUM1, RequestMissionNum, 0) \
    ITEM(ID_REQUESTMISSIONID2, RequestMissionID, 1) ITEM(ID_REQUESTMISSIONNUM2, RequestMissionNum, 1) \
    ITEM(ID_REQUESTMISSIONID3, RequestMissionID, 2) ITEM(ID_REQUESTMISSIONNUM3, RequestMissionNum, 2) \
    ITEM(ID_REQUESTMISSIONID4, RequestMissionID, 3) ITEM(ID_REQUESTMISSIONNUM4, RequestMissionNum, 3) \
    COLUMN(ID_COPYTYPE, int, CopyType) \
    COLUMN(ID_MOVELIMITED_NUM, int, MoveLimitedNum) \
    ITEM(ID_CANPRODUCEID1, CanProduceID, 0) ITEM(ID_CANEXISTNUM1, CanExistNum, 0) \
    ITEM(ID_CANPRODUCEMAX1, CanProduceMax, 0) \
    ITEM(ID_CANPRODUCEID2, CanProduceID, 1) ITEM(ID_CANEXISTNUM2, CanExistNum, 1) \
    ITEM(ID_CANPRODUCEMAX2, CanProduceMax, 1) \
    ITEM(ID_CANPRODUCEID3, CanProduceID, 2) ITEM(ID_CANEXISTNUM3, CanExistNum, 2) \
    ITEM(ID_CANPRODUCEMAX3, CanProduceMax, 2) \
    ITEM(ID_CANPRODUCEID4, CanProduceID, 3) ITEM(ID_CANEXISTNUM4, CanExistNum, 3) \
    ITEM(ID_CANPRODUCEMAX4, CanProduceMax, 3) \
    ITEM(ID_CANPRODUCEID5, CanProduceID, 4) ITEM(ID_CANEXISTNUM5, CanExistNum, 4) \
    ITEM(ID_CANPRODUCEMAX5, CanProduceMax, 4) \
    ITEM(ID_CANPRODUCEID6, CanProduceID, 5) ITEM(ID_CANEXISTNUM6, CanExistNum, 5) \
    ITEM(ID_CANPRODUCEMAX6, CanProduceMax, 5) \
    ITEM(ID_CANPRODUCEID7, CanProduceID, 6) ITEM(ID_CANEXISTNUM7, CanExistNum, 6) \
    ITEM(ID_CANPRODUCEMAX7, CanProduceMax, 6) \
    ITEM(ID_CANPRODUCEID8, CanProduceID, 7) ITEM(ID_CANEXISTNUM8, CanExistNum, 7) \
    ITEM(ID_CANPRODUCEMAX8, CanProduceMax, 7) \
    ITEM(ID_CANPRODUCEID9, CanProduceID, 8) ITEM(ID_CANEXISTNUM9, CanExistNum, 8) \
    ITEM(ID_CANPRODUCEMAX9, CanProduceMax, 8) \
    ITEM(ID_CANPRODUCEID10, CanProduceID, 9) ITEM(ID_CANEXISTNUM10, CanExistNum, 9) \
    ITEM(ID_CANPRODUCEMAX10, CanProduceMax, 9) \
    COLUMN(ID_BOM_EXISTMAX, int, BomExistMax) \
    COLUMN(ID_BOM_PRODUCEMAX, int, BomProduceMAx) \
    COLUMN(ID_BOM_PRO, int, BomPro) \
    COLUMN(ID_EVENTID, int, EventID) \
    COLUMN(ID_COPY_LIMIT, int, CopyLimit) \
    COLUMN(ID_FONT_TEXT, int, FontText) \
    COLUMN(ID_BACK_TEXT, int, BackText) \
    COLUMN(ID_INFORMATION_NOTICE, int, InformationNotice) \
    COLUMN(ID_COPYMODE, int, CopyMode) \
    COLUMN(ID_TFID, int, TFID) \
    COLUMN(ID_LASTROWSHOW, int, LastRowShow) \
    COLUMN(ID_GUILDELEDATA, std::string, GuildEleData) \
    COLUMN(ID_GUILDOPERATIONCOUNT, int, GuildOperationCount) \
    COLUMN(ID_GUILDLEVEL, int, GuildLevel) \
    COLUMN(ID_FREEERNIE, int, FreeErnie)
// The list makes 66 value cells, so a line has 67 with its key. The ten production slots start at
// cell 21 and take three cells each: slot index i has its id at 21 + 3 * i, its CanExistNum one
// further and its CanProduceMax two further. GetCanProduceIDbyIndex(2) thus returns cell 27,
// ID_CANPRODUCEID3, and index 10 gives -1. Adding a column to the middle of the list moves every
// later position, so the file needs the new cell at the same place in each line.
TABLE_ROW(Copydetail, "copydetail.txt", COPYDETAIL_COLUMNS);

/// One line of a story; NextStoryID chains them, and -1 ends the chain.
#define COPYSTORY_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_LEFTHEROICON, std::string, LeftHeroIcon) \
    COLUMN(ID_RIGHTHEROICON, std::string, RightHeroIcon) \
    COLUMN(ID_STORYCONTENT, std::string, StoryContent) \
    COLUMN(ID_NEXTSTORYID, int, NextStoryID)
// Following a chain means calling GetCopystoryByID with each NextStoryID until it is -1. Loading
// checks only that the value is an integer, so neither a missing row nor a chain that loops back
// is noticed there.
TABLE_ROW(Copystory, "copystory.txt", COPYSTORY_COLUMNS);

/// The tower-defence layout of a level, by the level's TFID.
#define TOUR_CONTENT_COLUMNS(COLUMN, ARRAY, ITEM) \
    ARRAY(TFGeZiSquareId, 8) \
    ARRAY(TFDiRenSquareId, 3) \
    COLUMN(ID_TFYINXIONGSQUAREID, int, TFYinXiongSquareId) \
    COLUMN(ID_TFENDPOS, int, TFEndPos) \
    ITEM(ID_TFGEZISQUAREID1, TFGeZiSquareId, 0) \
    ITEM(ID_TFGEZISQUAREID2, TFGeZiSquareId, 1) \
    ITEM(ID_TFGEZISQUAREID3, TFGeZiSquareId, 2) \
    ITEM(ID_TFGEZISQUAREID4, TFGeZiSquareId, 3) \
    ITEM(ID_TFGEZISQUAREID5, TFGeZiSquareId, 4) \
    ITEM(ID_TFGEZISQUAREID6, TFGeZiSquareId, 5) \
    ITEM(ID_TFGEZISQUAREID7, TFGeZiSquareId, 6) \
    ITEM(ID_TFGEZISQUAREID8, TFGeZiSquareId, 7) \
    ITEM(ID_TFDIRENSQUAREID1, TFDiRenSquareId, 0) \
    ITEM(ID_TFDIRENSQUAREID2, TFDiRenSquareId, 1) \
    ITEM(ID_TFDIRENSQUAREID3, TFDiRenSquareId, 2)
// ARRAY entries take no position, so although the arrays are listed first, the cells begin with
// TFYinXiongSquareId at 0 and TFEndPos at 1. TFGeZiSquareId fills cells 2 to 9 and TFDiRenSquareId
// cells 10 to 12, which makes MAX_RECORD 13.
TABLE_ROW(TourContent, "tourContent.txt", TOUR_CONTENT_COLUMNS);

/// A kind of level goal.
#define MISSION_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_DETIAL, std::string, Detial) \
    COLUMN(ID_SPRITENAME, std::string, SpriteName) \
    COLUMN(ID_DISPLAY_AT_TOP, int, DisplayAtTop)
// DisplayAtTop is an int, not a bool, so the cell has to hold a number; a word there makes the
// load throw.
TABLE_ROW(Mission, "mission.txt", MISSION_COLUMNS);

// clang-format on

}  // namespace MelkGame::Table
