/*
 * Turns a level's table row into the data that the board plays from: limit, goals, scores, grids,
 * stories and guide. `LoadDataFromLocal` checks the level, clears what the last one left, and lets
 * `ProcessGameDataFromTable` fill in the rest. The later questions about the guide are answered
 * from `needGuild` and a few counters, two of which move on when asked.
 */
#include "foundation/level/level_data.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/files/preferences.hpp"
#include "engine/files/resources.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/tables/table_manager.hpp"

namespace lumaloo {
namespace {

constexpr int kNoId = -1;
constexpr int kTowerDefenceHints = 2;

std::string GridFile(std::string_view name) {
    return fmt::format("Maps/{}.txt", name);
}

/// Tells whether the grid could be used; when not, the reason is logged after `failure`.
bool LoadGrid(GridTextCache& cache, std::string_view name, GridOrder order, std::string_view failure,
              LevelGrid& grid) {
    try {
        const std::optional<std::string>& text = cache.Load(name);
        // A missing grid is thrown as a `FileError`, so that it is logged in the same way as a
        // malformed one.
        if (!text) throw FileError(GridFile(name), "no such grid");
        // When parsing throws, the assignment never happens and `grid` keeps its old content.
        grid = ParseGrid(GridFile(name), *text, order, grid);
        return true;
    } catch (const FileError& error) {
        Log::Error("{}: {}", failure, error.what());
        return false;
    }
}

/// The chain ends at an id without a row, or at a line that has been told already.
LevelData::Story ReadStory(int id) {
    LevelData::Story lines;
    while (id != kNoId) {
        const Tab_Copystory* line = TableManager::GetCopystoryByID(id);
        if (!line || std::find(lines.begin(), lines.end(), line) != lines.end()) break;
        lines.push_back(line);
        id = line->NextStoryID();
    }
    return lines;
}

/// Past its end an array column reads as -1, which ends the list as well.
std::vector<int> LeadingIds(const Tab_TourContent& row, int (Tab_TourContent::*idAt)(int) const) {
    std::vector<int> ids;
    // The first id that is not positive ends the list: 12, 13, -1, 14 gives 12 and 13.
    for (int i = 0; (row.*idAt)(i) > 0; ++i) ids.push_back((row.*idAt)(i));
    return ids;
}

}  // namespace

const std::optional<std::string>& GridTextCache::Load(std::string_view name) {
    if (const auto* known = FindIn(texts_, name)) return *known;
    // A missing resource is stored as an empty optional, so it is not looked for again either.
    return texts_.emplace(name, Resources::Instance().Read(GridFile(name))).first->second;
}

void LevelData::LoadDataFromLocal(int level) {
    // Both checks come before anything is reset, so a refused level leaves the current one whole.
    if (level > LocalDataBase::LevelCount()) return;
    if (!TableManager::GetCopydetailByID(level)) {
        Log::Error("Table/{}: level {} has no row", Tab_Copydetail::TAB_FILE_DATA, level);
        return;
    }
    // These must be cleared here: the code below appends goals, and fills `tfData` only for tower
    // defence.
    tfData = {};
    requestMissions.clear();
    // Set before the row is processed, because `LoadGuide` builds its preference key from it.
    currentLevel = level;
    WinGameToUI = AutoOpenNextLevel = lastAnimationShow = false;
    ProcessGameDataFromTable(level);
}

void LevelData::ProcessGameDataFromTable(int level) {
    const Tab_Copydetail& copy = Required(TableManager::GetCopydetailByID(level));
    currenCopyDetail = &copy;
    guildLevel = copy.GuildLevel();
    lastRowShow = copy.LastRowShow() == 1;
    type = static_cast<CopyType>(copy.CopyType());
    mode = static_cast<CopyMode>(copy.CopyMode());
    if (mode == CopyMode::TAFANG) InitTFDATA(copy);
    limitAmount = copy.MoveLimitedNum();
    for (int slot = 0; slot < Tab_Copydetail::kRequestMissionIDCount; ++slot) {
        const int goalId = copy.GetRequestMissionIDbyIndex(slot);
        // An empty slot is skipped and does not end the list: ids 3, -1, 5 give two goals.
        if (goalId != kNoId) requestMissions.emplace_back(goalId, copy.GetRequestMissionNumbyIndex(slot));
    }
    requestScore = copy.ScoreRequest();
    maxScore = copy.StarMax();
    // The level's grid is read bottom-up, while the guide's grid in `LoadGuide` is read top-down.
    LoadGrid(copyTextasset, copy.MapName(), GridOrder::BottomUp, "level map error", mapData);
    LoadGuide(copy);
    font_storys = ReadStory(copy.FontText());
    back_storys = ReadStory(copy.BackText());
}

void LevelData::LoadGuide(const Tab_Copydetail& copy) {
    Preferences& preferences = Preferences::Instance();
    const std::string playedKey = fmt::format("guildCopy{}", currentLevel);
    // A key that was never written reads as -1, which counts as a first play.
    const bool firstPlay = preferences.GetInt(playedKey, -1) != 1;
    // Written on every load, even with the guide disabled, so a level loaded once no longer counts
    // as a first play.
    preferences.SetInt(playedKey, 1);
    // The grid comes last, so it is read only when the guide is wanted. If it cannot be used, the
    // guide stays off for this level.
    needGuild = levelGuideEnabled && firstPlay && copy.GuildEleData() != "None" &&
                LoadGrid(guildTextasset, copy.GuildEleData(), GridOrder::TopDown, "level guildData error",
                         guildEleData);
    guildWaitInputCount = guildMissionCount = guildTFCount = 0;
}

void LevelData::InitTFDATA(const Tab_Copydetail& copy) {
    const Tab_TourContent* row = TableManager::GetTourContentByID(copy.TFID());
    // Without a row, `tfData` keeps the empty state it was given at the start of the load.
    if (!row) return;
    tfData = TFData{.tfyxID = row->TFYinXiongSquareId(),
                    .tfendID = row->TFEndPos(),
                    .tfGeZiIDs = LeadingIds(*row, &Tab_TourContent::GetTFGeZiSquareIdbyIndex),
                    .tfDiRenIDs = LeadingIds(*row, &Tab_TourContent::GetTFDiRenSquareIdbyIndex)};
}

void LevelData::ProcessGameDataFromString(std::string_view mapText, std::string_view fileName) {
    mapData = ParseGrid(fileName, mapText, GridOrder::BottomUp, mapData);
}

void LevelData::ProcessGameGuildDataFromString(std::string_view guildText, std::string_view fileName) {
    guildEleData = ParseGrid(fileName, guildText, GridOrder::TopDown, guildEleData);
}

const Mission* LevelData::GetMissionByID(int id) const {
    for (const Mission& goal : requestMissions) {
        if (goal.type == id) return &goal;
    }
    return nullptr;
}

const Mission* LevelData::GetMissionByIndex(int ndex) const {
    return ndex >= 0 && ndex < GetMissionCount() ? &requestMissions[ndex] : nullptr;
}

int LevelData::GuidedMoveCount() const {
    // A level must have been loaded, since the count comes from its row.
    return Required(currenCopyDetail).GuildOperationCount();
}

bool LevelData::needWaitInputGuild() const {
    // A count of 0 sets no end, so the guide leads for the whole level. With a count of 3 it leads
    // while 0, 1 or 2 moves are made and stops at 3.
    return needGuild && (GuidedMoveCount() == 0 || guildWaitInputCount < GuidedMoveCount());
}

bool LevelData::needTFGuild() {
    // Asking uses up one of the two hints, so call this only when a hint would be shown.
    if (!needGuild || guildTFCount >= kTowerDefenceHints) return false;
    ++guildTFCount;
    return true;
}

bool LevelData::lastMissionGuild() {
    // With 3 guided moves this is false until the third is made, then true for one call;
    // `guildMissionCount` blocks the later ones.
    if (!needGuild || guildMissionCount != 0 || guildWaitInputCount < GuidedMoveCount()) return false;
    ++guildMissionCount;
    return true;
}

}  // namespace lumaloo
