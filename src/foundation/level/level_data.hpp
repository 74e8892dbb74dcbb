#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maybe.hpp"
#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"
#include "foundation/level/level_grid.hpp"
#include "foundation/level/mission.hpp"
#include "foundation/tables/level_rows.hpp"

namespace lumaloo {

/// What a level's limit counts.
enum class CopyType { MoveLimit = 0, TimeLimit = 1 };
/// How a level is won: by its goals, or by tower defence (TAFANG).
enum class CopyMode { ElE = 1, TAFANG = 2 };

/// The square ids that make up a tower-defence level.
struct TFData {
    /// The hero.
    int tfyxID = 0;
    int tfendID = 0;
    /// The path, in order.
    std::vector<int> tfGeZiIDs;
    /// The enemies.
    std::vector<int> tfDiRenIDs;
};

/// The texts of the resources "Maps/<name>.txt", each looked for once.
class GridTextCache {
public:
    /// Nothing when there is no such resource.
    const std::optional<std::string>& Load(std::string_view name);

private:
    StringMap<std::optional<std::string>> texts_;
};

/// The definition of the level being played, from its table row and its grid. It stays until the next
/// level is loaded. In its names, "copy" is a level and "guild" is the guide.
class LevelData : public Service<LevelData> {
public:
    using Story = std::vector<const MelkGame::Table::Tab_Copystory*>;

    /// Does nothing for a level that the local save has no record of (`LocalDataBase::InitCopyDatas`).
    /// A grid that is missing or malformed is logged, and the previous grid stays.
    void LoadDataFromLocal(int level);
    /// Does nothing: no level comes from a server.
    void LoadDataFromURL(int /*level*/) {}
    /// Throws a MissingError when the level has no row.
    void ProcessGameDataFromTable(int level);
    void InitTFDATA(const MelkGame::Table::Tab_Copydetail& copy);
    // These throw a FileError for a malformed text, and change nothing then.
    void ProcessGameDataFromString(std::string_view mapText, std::string_view fileName = "level grid");
    void ProcessGameGuildDataFromString(std::string_view guildText, std::string_view fileName = "guide grid");

    /// Whether the limit counts seconds instead of moves.
    bool IsTimed() const { return type == CopyType::TimeLimit; }

    /// The element that the guide puts into a cell; -1 for none.
    int GetGuildEleId(int row, int col) const { return guildEleData.at(col + row * kGridSide); }
    /// Null when there is no such goal.
    const Mission* GetMissionByID(int id) const;
    const Mission* GetMissionByIndex(int ndex) const;
    int GetMissionCount() const { return static_cast<int>(requestMissions.size()); }

    /// Whether the guide still leads the player's moves.
    bool needWaitInputGuild() const;
    /// With the guide on: true the first two times that it is asked in a level.
    bool needTFGuild();
    /// With the guide on: true once, after the last guided move.
    bool lastMissionGuild();

    int currentLevel = 0;
    /// Null until a level has been loaded.
    const MelkGame::Table::Tab_Copydetail* currenCopyDetail = nullptr;
    /// The square id of each cell.
    LevelGrid mapData{};
    std::vector<Mission> requestMissions;
    int requestScore = 0;
    /// The score at which the score bar is full.
    int maxScore = 0;
    CopyType type = CopyType::MoveLimit;
    CopyMode mode = CopyMode::ElE;
    /// Moves or seconds.
    int limitAmount = 40;
    Maybe<TFData> tfData;
    bool lastRowShow = false;
    /// The lines told before and after the level.
    Story font_storys;
    Story back_storys;

    /// The game ships with the level guide off. With it on, it runs on a level's first play.
    bool levelGuideEnabled = false;
    bool needGuild = false;
    LevelGrid guildEleData{};
    int guildLevel = 0;
    /// The guided moves made so far.
    int guildWaitInputCount = 0;
    int guildTFCount = 0;
    int guildMissionCount = 0;

    // Notes that the board, the result pages and the map leave for each other; a load clears them.
    bool lastAnimationShow = false;
    bool WinGameToUI = false;
    bool AutoOpenNextLevel = false;

    GridTextCache copyTextasset;
    GridTextCache guildTextasset;

private:
    void LoadGuide(const MelkGame::Table::Tab_Copydetail& copy);
    int GuidedMoveCount() const;
};

}  // namespace lumaloo
