#pragma once

#include <functional>

// The board's part in the two tutorials. The level guide runs only while `LevelData::needGuild` is set,
// the booster tutorial only while `LocalDataBase::equipGuild` is.
namespace lumaloo {

class EliminatePlayer;
class UIEliminateItemView;

/// Points at the first goal in the first guided level. True when play has to wait for the click.
bool GuideFirstGoal(std::function<void()> onClick);
/// Shows the hinted move for as long as the guide leads the player.
void GuideHintedMove(const EliminatePlayer& player);
/// While the guide leads, only the hinted move is accepted.
bool GuildForceMove(const EliminatePlayer& player, const UIEliminateItemView& selected,
                    const UIEliminateItemView& target);
/// Gives the tip that is due after a move, and calls `decide` once: now, or when the tip is clicked.
void GuideAfterMove(bool heroMoved, const std::function<void()>& decide);

/// Shows the booster tutorial's step when it is an odd one; the player's actions advance the even ones.
void StepBoosterTutorial();

}  // namespace lumaloo
