#pragma once

#include <string>

#include "foundation/tables/economy_rows.hpp"

namespace lumaloo {

/// A prize of the wheel or of the weekly sign-in: an amount of a currency or of a booster, kept on the
/// device.
struct Reward {
    static constexpr int kCurrencyClass = 1;
    static constexpr int kBoosterClass = 2;

    template <class Row>
    static Reward From(const Row& row) {
        return {.classID = row.Classid(), .propID = row.Propid(), .objID = row.Objid(), .num = row.Num()};
    }

    /// Null for a currency, and for a booster that the table lacks.
    const MelkGame::Table::Tab_Equip* Booster() const;
    /// Whether there is such a thing to give.
    bool Exists() const { return classID == kCurrencyClass || Booster(); }
    /// Empty when it has no picture.
    std::string SpriteName() const;
    void Grant() const;

    int classID = 0;
    int propID = 0;
    /// A `DataType`, or the id of an Equip row.
    int objID = 0;
    int num = 0;
};

}  // namespace lumaloo
