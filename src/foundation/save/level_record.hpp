#pragma once

namespace MelkGame::Table {
class Tab_Copydetail;
}

namespace lumaloo {

/// The player's progress in one level.
struct CopyDataModel {
    static constexpr int kLocked = -1;

    /// Reads the level's stored progress.
    explicit CopyDataModel(int id);

    void LoadData();
    void SaveData() const;

    /// Null when the level table has no such row.
    const MelkGame::Table::Tab_Copydetail* tab_copy;
    int copyID;
    /// kLocked, 0 for open and not yet won, or the best number of stars.
    int star = kLocked;
    /// The level's star requirement was bought away.
    bool buyUnLock = false;
};

}  // namespace lumaloo
