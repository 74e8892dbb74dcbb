#pragma once

namespace lumaloo {

/// Makes every floor's components known to the current world's templates.
void RegisterComponents();

/// Starts the game in the current world: settings, scene, and the wiring between the floors. Throws,
/// with one line that names the file, when a setting or template cannot be used.
void StartGame();

}  // namespace lumaloo
