/*
 * Turns a typed line into a direct change of the local save. RunConsoleCommand splits the line and
 * settles the sign of the number, and Apply finds the subject, where the first match wins and an
 * unknown one is refused.
 */
#include "level/settings/test_console.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/text.hpp"
#include "foundation/save/local_save.hpp"

namespace lumaloo {
namespace {

bool ChooseLevel(int level) {
    // Both ends of the range are allowed; outside it the selection stays as it was.
    if (level < 1 || level > LocalDataBase::LevelCount()) return false;
    LocalDataBase::Instance().SetSelectCopyLevel(level);
    return true;
}

bool SpreadStars(int stars) {
    constexpr int kStarsPerLevel = 3;
    constexpr int kLastLevel = 150;
    // Fills the levels from the first on: 7 stars become 3, 3 and 1. Stars left over after the
    // last level are dropped. Zero or a negative number changes nothing, yet still counts as done.
    for (int level = 1; stars > 0 && level <= std::min(kLastLevel, LocalDataBase::LevelCount()); ++level) {
        LocalDataBase::SetCopyStar(level, std::min(stars, kStarsPerLevel));
        stars -= kStarsPerLevel;
    }
    return true;
}

bool Apply(std::string_view subject, int number) {
    if (subject == "copylev") return ChooseLevel(number);
    if (subject == "copystar") return SpreadStars(number);
    for (const DataType currency : {DataType::zhuanshi, DataType::jinbi, DataType::power}) {
        if (subject != NameOf(currency)) continue;
        LocalDataBase::Instance().AddDataNum(currency, number);
        return true;
    }
    using enum EquipEnumID;
    for (const EquipEnumID booster :
         {Hammer, AddStep, AddTime, ResetItem, Exchange, RowColEliminate, BomEffect, desStep, Bomb_SameCor}) {
        if (subject != NameOf(booster)) continue;
        LocalDataBase::Instance().AddEquipNum(booster, number);
        return true;
    }
    return false;
}

}  // namespace

ConsoleResult RunConsoleCommand(std::string_view line) {
    const std::vector<std::string_view> words = SplitNonEmpty(line, ' ');
    if (words.size() != 3) return ConsoleResult::Ignored;
    // The lowest integer has no negative.
    const int number = std::max(ParseInt(words[2]).value_or(0), -INT_MAX);
    // Only "del" turns the sign; any other first word adds. A third word that is no number counts
    // as 0, so "add copylev x" is refused.
    return Apply(words[1], words[0] == "del" ? -number : number) ? ConsoleResult::Done
                                                                 : ConsoleResult::Refused;
}

}  // namespace lumaloo
