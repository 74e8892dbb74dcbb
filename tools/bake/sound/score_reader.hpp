#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bake/sound/score.hpp"

namespace lumaloo::sound {

// Gives the text of a file, or nothing when it cannot be read.
using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

// Reads a score and the kits that it uses. Throws std::runtime_error, as "path:line: what is wrong".
Score ReadScore(const std::string& path, const TextSource& source);

}  // namespace lumaloo::sound
