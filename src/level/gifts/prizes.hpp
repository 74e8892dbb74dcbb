#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "foundation/save/save_kinds.hpp"
#include "foundation/tables/economy_rows.hpp"

namespace lumaloo {

/// So many of a booster or of a currency.
struct Prize {
    std::variant<EquipEnumID, DataType> kind;
    int count;
    std::string sprite;
    /// A booster's name in its table.
    std::string name = {};
};

std::vector<Prize> PrizesOf(const MelkGame::Table::Tab_Equipshop& offer);
/// The gift that comes with the first purchase of diamonds; empty when the table has none.
std::vector<Prize> FirstPurchasePrizes();

/// Adds them to the local save, so many times over.
void Grant(const std::vector<Prize>& prizes, int times = 1);

/// Shows prizes side by side, in the grid on its object.
class PrizeRow : public Component {
public:
    void Show(const std::vector<Prize>& prizes) const;
};

}  // namespace lumaloo
