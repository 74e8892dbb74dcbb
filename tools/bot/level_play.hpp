#pragma once

#include <functional>
#include <optional>

#include "bot/bot.hpp"

// Plays levels in the current world, for the driver, the tests, the benchmarks and balancing runs.
namespace lumaloo {

struct LevelOutcome {
    bool won = false;
    int stars = 0;
    int score = 0;
};

/// Puts a board with nothing around it into the scene, and readies the save. Levels then start with
/// `SelectLevel` and `EliminateLogic::StartEleminate`.
void AddBareBoard();
/// Selects a level and loads its effects, as the pre-level page does. Throws for an unknown level.
void SelectLevel(int level);

/// The bot's move on the board as it stands.
std::optional<BotMove> ChooseMoveNow();
/// Taps the two pieces, without the pointer.
void TapPieces(BotMove move);

/// The level has been decided and its bonus has been counted.
bool LevelOver();
LevelOutcome CurrentOutcome();

// These run frames with `step`, and throw when the board hangs.

/// Lets a level that has just been started load, and drops its story.
void SkipStory(const std::function<void()>& step);
/// Until the board waits for input or the level is over.
void WaitForBoard(const std::function<void()>& step);
/// Lets the bot play the running level out with swaps alone, declining offers and taking two seconds
/// over each move of a timed level.
LevelOutcome PlayOut(const std::function<void()>& step);

}  // namespace lumaloo
