/*
 * Describes the rows of four board tables as macro lists, each handed to TABLE_ROW with the row's
 * name and its text file. A COLUMN entry gives a column id, a type and a name. An ARRAY entry
 * gives a name and a length, and each ITEM ties one column id to a place in such an array.
 * Backslashes join a list into a single line before comments are removed, so a // comment inside a
 * list would swallow all the entries after it.
 */
#pragma once

#include "foundation/tables/table_row.hpp"

namespace MelkGame::Table {

// clang-format off

/// A kind of piece.
#define ELEMENT_COLUMNS(COLUMN, ARRAY, ITEM) \
    ARRAY(Particle, 3) \
    COLUMN(ID_ELE_COLOR, int, EleColor) \
    COLUMN(ID_SCORE_COLOR, std::string, ScoreColor) \
    COLUMN(ID_CAN_DROPATDOWN, int, CanDropatdown) \
    COLUMN(ID_CAN_COVERWHENINIT, int, CanCoverWhenInit) \
    COLUMN(ID_CAN_ELIMILATED, int, CanElimilated) \
    COLUMN(ID_ELIMILATEBYEQUIP, int, ElimilateByEquip) \
    COLUMN(ID_ELIMILATEBYMIRACLE, int, ElimilateByMiracle) \
    COLUMN(ID_ELIMILATEBYROW, int, ElimilateByrow) \
    COLUMN(ID_ELIMILATEBYCOL, int, ElimilateBycol) \
    COLUMN(ID_ELIMILATEBYBOM, int, ElimilateBybom) \
    COLUMN(ID_ELIMILATEBYCHECK, int, ElimilateByCheck) \
    COLUMN(ID_CAN_ELEBYSAME, int, CanEleBySame) \
    COLUMN(ID_REWARD_IDINCOPY, int, RewardIdInCopy) \
    COLUMN(ID_REWARD_NUMINCOPY, int, RewardNumInCopy) \
    COLUMN(ID_PRODUCE_DROPBAGID, int, ProduceDropbagid) \
    COLUMN(ID_PRODUCE_DROPBAGNUM, int, ProduceDropbagnum) \
    COLUMN(ID_PRODUCE_DATAID, int, ProduceDataid) \
    COLUMN(ID_PRODUCE_DATANUM, int, ProduceDatanum) \
    COLUMN(ID_PRODUCE_MISSIONID, int, ProduceMissionid) \
    COLUMN(ID_PRODUCE_MISSIONNUM, int, ProduceMissionnum) \
    COLUMN(ID_COLLECTIVE_MISSIONID, int, CollectiveMissionid) \
    COLUMN(ID_COLLECTIVE_MISSIONNUM, int, CollectiveMissionnum) \
    COLUMN(ID_DROP_MISSIONID, int, DropMissionid) \
    COLUMN(ID_DROP_MISSION_NUM, int, DropMissionNum) \
    COLUMN(ID_CROSS_ELE, int, CrossEle) \
    COLUMN(ID_THREE_ELE, int, ThreeEle) \
    COLUMN(ID_FOUR_ELEROW, int, FourElerow) \
    COLUMN(ID_FOUR_ELECOL, int, FourElecol) \
    COLUMN(ID_FIVE_ELE, int, FiveEle) \
    COLUMN(ID_AFFECT_TYPE, int, AffectType) \
    COLUMN(ID_BASE_SCORE, int, BaseScore) \
    COLUMN(ID_NORMAL_SPRITE, std::string, NormalSprite) \
    COLUMN(ID_HOVER_SPRITE, std::string, HoverSprite) \
    COLUMN(ID_CLICK_SPRITE, std::string, ClickSprite) \
    COLUMN(ID_DISABLE_SPRITE, std::string, DisableSprite) \
    ITEM(ID_PARTICLE1, Particle, 0) \
    ITEM(ID_PARTICLE2, Particle, 1) \
    ITEM(ID_PARTICLE3, Particle, 2) \
    COLUMN(ID_ELIMINATESOUND, std::string, EliminateSound) \
    COLUMN(ID_PRODUCESOUND, std::string, ProduceSound) \
    COLUMN(ID_PRODUCEPARTICLE, int, ProduceParticle)
// The particle columns count from 1 and the array from 0, so ID_PARTICLE1 goes to index 0 and
// ID_PARTICLE3 to index 2. The Can and Elimilate columns are int and not bool. Id and name are
// separate arguments and need not match in form, as with ID_DROP_MISSION_NUM and DropMissionNum,
// so use both exactly as they are spelled here.
TABLE_ROW(Element, "element.txt", ELEMENT_COLUMNS);

/// A kind of cell or blocker: the numbers that a level's grid holds.
#define SQUARE_COLUMNS(COLUMN, ARRAY, ITEM) \
    ARRAY(Particle, 3) \
    COLUMN(ID_DETAIL, std::string, Detail) \
    COLUMN(ID_SCORE_COLOR, std::string, ScoreColor) \
    COLUMN(ID_IFWAI_KUANG, int, IfwaiKuang) \
    COLUMN(ID_UPDOWN, int, Updown) \
    COLUMN(ID_CAN_MOVE, int, CanMove) \
    COLUMN(ID_CAN_THROUGH, int, CanThrough) \
    COLUMN(ID_CAN_COVERBYOTHER, int, CanCoverByOther) \
    COLUMN(ID_ELIMINATEBEFOREREMOVED, int, EliminateBeforeRemoved) \
    COLUMN(ID_ELIMILATEBYEQUIP, int, ElimilateByEquip) \
    COLUMN(ID_ELIMILATEBYMIRACLE, int, ElimilateByMiracle) \
    COLUMN(ID_ELIMILATEBYSPECIAL, int, ElimilateBySpecial) \
    COLUMN(ID_ELIMILATEBYCHECK, int, ElimilateByCheck) \
    COLUMN(ID_ADDIFNOTDISAPPEAR, int, Addifnotdisappear) \
    COLUMN(ID_MOVEIFNOTDISAPPEAR, int, Moveifnotdisappear) \
    COLUMN(ID_DISAPPEARBYSELF, int, DisappearBySelf) \
    COLUMN(ID_DISAPPEARBYOTHER, int, DisappearByOther) \
    COLUMN(ID_SQUAREATDOWN, int, SquareAtDown) \
    COLUMN(ID_EQUIPID, int, EquipID) \
    COLUMN(ID_EQUIPNUM, int, EquipNum) \
    COLUMN(ID_MISSIONID, int, MissionID) \
    COLUMN(ID_MISSIONNUM, int, MissionNum) \
    COLUMN(ID_DATAID, int, DataID) \
    COLUMN(ID_DATANUM, int, DataNum) \
    COLUMN(ID_BASE_SCORE, int, BaseScore) \
    COLUMN(ID_SPRITENAME, std::string, SpriteName) \
    COLUMN(ID_SPRITENAMEINEDITOR, std::string, SpriteNameInEditor) \
    COLUMN(ID_DEFAULTHP, int, DefaultHP) \
    ITEM(ID_PARTICLE1, Particle, 0) \
    ITEM(ID_PARTICLE2, Particle, 1) \
    ITEM(ID_PARTICLE3, Particle, 2) \
    COLUMN(ID_ELIMINATESOUND, std::string, EliminateSound) \
    COLUMN(ID_PRODUCESOUND, std::string, ProduceSound) \
    COLUMN(ID_PRODUCEPARTICLE, int, ProduceParticle)
// Several ids, such as ID_BASE_SCORE, ID_SCORE_COLOR and ID_PARTICLE1, are also in the Element
// list but at other places, so an id means a column only together with its row type. A change to a
// column that both lists have must be made in each of them.
TABLE_ROW(Square, "square.txt", SQUARE_COLUMNS);

/// A bag of up to four things that a piece may drop, each with its chance.
#define DROP_COLUMNS(COLUMN, ARRAY, ITEM) \
    ARRAY(DropType, 4) \
    ARRAY(Pro, 4) \
    ARRAY(Val, 4) \
    ITEM(ID_DROP_TYPE1, DropType, 0) ITEM(ID_PRO1, Pro, 0) ITEM(ID_VAL1, Val, 0) \
    ITEM(ID_DROP_TYPE2, DropType, 1) ITEM(ID_PRO2, Pro, 1) ITEM(ID_VAL2, Val, 1) \
    ITEM(ID_DROP_TYPE3, DropType, 2) ITEM(ID_PRO3, Pro, 2) ITEM(ID_VAL3, Val, 2) \
    ITEM(ID_DROP_TYPE4, DropType, 3) ITEM(ID_PRO4, Pro, 3) ITEM(ID_VAL4, Val, 3)
// The three arrays run in parallel: one index in DropType, Pro and Val describes one drop, so
// ID_DROP_TYPE3, ID_PRO3 and ID_VAL3 all go to index 2. A fifth drop would need a length of 5 in
// all three ARRAY entries and one more line of three ITEM entries with index 4.
TABLE_ROW(Drop, "drop.txt", DROP_COLUMNS);

/// The timing of a particle effect.
#define PARTICLE_ANIMATION_COLUMNS(COLUMN, ARRAY, ITEM) \
    COLUMN(ID_EFFECTPARTICLE, std::string, EffectParticle) \
    COLUMN(ID_STARTSPARK, float, StartSpark) \
    COLUMN(ID_ENDSPARK, float, EndSpark) \
    COLUMN(ID_DESTROYSPARK, float, DestroySpark)
// This list uses neither ARRAY nor ITEM but still takes them as parameters, as all the lists here
// have the same form for TABLE_ROW. Its three times are the only float columns in these tables.
TABLE_ROW(ParticleAnimation, "particleAnimation.txt", PARTICLE_ANIMATION_COLUMNS);

// clang-format on

}  // namespace MelkGame::Table
