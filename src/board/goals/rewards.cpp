/*
 * Books what removed pieces and layers earn with the owner of each number: `MissionManager`, the
 * current `EliminatePlayer` or `LocalDataBase`. No state is kept here, and the functions do not
 * depend on each other. Booking comes before any display, and input that earns nothing, such as
 * `kNoId` or 0 points, is turned away before either.
 */
#include "board/goals/rewards.hpp"

#include "board/cycle/eliminate_player.hpp"
#include "board/goals/mission_manager.hpp"
#include "board/ports/board_hud.hpp"
#include "board/rules/production.hpp"
#include "engine/core/log.hpp"
#include "foundation/roots/system_config.hpp"
#include "foundation/save/local_save.hpp"
#include "foundation/text/language_manager.hpp"

namespace lumaloo {
namespace {

std::optional<GiftModel> GetGiftEquip(int dropId) {
    const Tab_Drop* bag = TableManager::GetDropByID(dropId);
    // The draw comes from the same `Random` that picks new pieces in `Map::GenItem`. An unknown
    // bag gives nothing and uses up no draw.
    return bag ? OpenDropBag(*bag, Random::Instance().Range(0, 100)) : std::nullopt;
}

}  // namespace

void AwardScore(const SceneObject& source, int points, const std::string& colorCode) {
    if (points <= 0) return;
    MissionManager::Instance().AddScore(points);
    // The score text takes the position within the cell space, while the flights to a goal or
    // booster start from the world position.
    BoardHud::Current().ShowOneScore(source.position, fmt::format("{}+{}", colorCode, points));
}

bool AwardGoal(const SceneObject& source, int goalType, int count) {
    // The condition does the counting. `AddFri` is not reached for `kNoId`, and nothing flies when
    // it refuses the goal.
    if (goalType == kNoId || !MissionManager::Instance().AddFri(goalType, count)) return false;
    const Tab_Mission& goal = Required(TableManager::GetMissionByID(goalType));
    BoardHud::Current().FlyToGoal(source.WorldPosition(), goalType, goal.SpriteName());
    return true;
}

std::string CountCurrency(int dataId) {
    // The counter comes as a pointer to member, so each case only names a field and the sprite
    // that goes with it.
    const auto count = [](int EliminatePlayer::* counter, std::string_view sprite) {
        ++(EliminatePlayer::Current().*counter);
        return std::string(sprite);
    };
    switch (static_cast<DataType>(dataId)) {
        case DataType::zhuanshi:
            return count(&EliminatePlayer::getZhuanshiNum, SystemConfig::zhuanshiSpriteName);
        case DataType::jinbi: return count(&EliminatePlayer::getGoldNum, SystemConfig::goldSpriteName);
        case DataType::power: return count(&EliminatePlayer::getPower, SystemConfig::powerSpriteName);
        default: return {};
    }
}

void AwardDropBag(const SceneObject& source, int dropId) {
    const std::optional<GiftModel> gift = dropId == kNoId ? std::nullopt : GetGiftEquip(dropId);
    // An empty draw and a gift of another kind both end quietly; only a booster missing from the
    // table is logged.
    if (!gift || gift->giftType != GiftModel::kBooster) return;
    const Tab_Equip* booster = TableManager::GetEquipByID(gift->giftID);
    if (!booster) return Log::Error("tab_equip ID:{}", gift->giftID);

    LocalDataBase::Instance().AddEquipTmpNum(static_cast<EquipEnumID>(booster->EnumID()), gift->giftNum);
    BoosterBar::Current().UpdateEquipNumUI();
    BoardHud::Current().FlyToBooster(source.WorldPosition(), booster->EnumID(), booster->SpriteName());
}

void AwardLimit(int amount) {
    if (amount <= 0) return;
    // This also refreshes the HUD's counter, which leaves only the reward text to show.
    MissionManager::Instance().ChangeLimit(amount);
    BoardHud::Current().ShowRewardText(TextOf("L_1070") + std::to_string(amount));
}

}  // namespace lumaloo
