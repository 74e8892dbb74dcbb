/*
 * Builds the small world that the road tests play in: a level table, one shared board and the
 * prefs of a returning player. The files are written before the game reads them, the prefs before
 * the login, and the win is played through the page that a test has opened.
 */
#include "road_test.hpp"

#include <fmt/core.h>

#include "support/table_line.hpp"

namespace lumaloo {
namespace {

RoadTest::Cells EasyLevel() {
    using Row = RoadTest::Row;
    return {
        {Row::ID_MAP_NAME, "easy"},
        {Row::ID_GUILDELEDATA, "None"},
        {Row::ID_COPYMODE, "1"},
        {Row::ID_COPYTYPE, "0"},
        {Row::ID_MOVELIMITED_NUM, "12"},
        {Row::ID_OPENEDLIMITED, "0"},
        {Row::ID_REQUESTMISSIONID1, "0"},
        {Row::ID_REQUESTMISSIONNUM1, "3"},
        {Row::ID_SCOREREQUEST, "0"},
        {Row::ID_STAR1, "1"},
        {Row::ID_STAR2, "2"},
        {Row::ID_STAR3, "900000"},
        {Row::ID_STARMAX, "900000"},
        {Row::ID_MAX_GOLDBASE, "100"},
        {Row::ID_CANPRODUCEID1, "0"},
        {Row::ID_CANPRODUCEID2, "1"},
        {Row::ID_CANPRODUCEID3, "2"},
        {Row::ID_CANPRODUCEID4, "3"},
        {Row::ID_BOM_PRO, "0"},
    };
}

}  // namespace

void RoadTest::WriteLevels(int count, const std::map<int, Cells>& changes) {
    std::string table;
    for (int level = 1; level <= count; ++level) {
        Cells cells = changes.contains(level) ? changes.at(level) : Cells();
        // merge adds just the cells that are not there yet, so a test's changes win over the easy
        // level's values.
        cells.merge(EasyLevel());
        table += TableLine<Row>(level, cells);
    }
    assetFolder.Write("Table/copydetail.txt", table);

    // A nine by nine grid with a block of five by five ones in its middle. Its file name must
    // match the map name in EasyLevel.
    std::string grid;
    for (int row = 0; row < 9; ++row)
        grid += row < 2 || row > 6 ? "0 0 0 0 0 0 0 0 0\n" : "0 0 1 1 1 1 1 0 0\n";
    assetFolder.Write("Maps/easy.txt", grid);
}

void RoadTest::ArriveAt(int level, int stars, int stamina, int diamonds) {
    // For level 3 and three stars this writes 3, 3 and 0. The levels above get no entry and so
    // stay closed.
    for (int open = 1; open <= level; ++open)
        Play(fmt::format("pref \"copy star{}\" {}", open, open < level ? stars : 0));
    Play(fmt::format(R"(pref selectLevel {}
                        pref DataNumpower {}
                        pref DataNumzhuanshi {}
                        pref initData_1 1
                        login)",
                     level, stamina, diamonds));
}

void RoadTest::StartAndWin() {
    Play(R"(tap Dialog/Start
            until root game)");
    // A failed assertion leaves just this helper, not the test that called it.
    ASSERT_TRUE(Play("autoplay")["won"].AsBool());
    Play("until page VictoryController");
}

}  // namespace lumaloo
