#pragma once

#include <string>

#include "engine/scene/scene_object.hpp"

// What a removed piece or layer earns. Each is counted at once and shown at the object that earned it,
// which is a child of the board's cell space.
namespace lumaloo {

void AwardScore(const SceneObject& source, int points, const std::string& colorCode);
/// False when the level has no such goal.
bool AwardGoal(const SceneObject& source, int goalType, int count);
/// Counts one of a currency (a `DataType` value) and gives its sprite; empty for any other value.
std::string CountCurrency(int dataId);
void AwardDropBag(const SceneObject& source, int dropId);
/// More moves or seconds.
void AwardLimit(int amount);

}  // namespace lumaloo
