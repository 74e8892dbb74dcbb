#pragma once

#include <string_view>

namespace lumaloo {

enum class ConsoleResult { Ignored, Done, Refused };

/// A tester's command of three words, which changes the local save: "add" or "del", a subject, and a
/// number. The subject is a currency or a booster by its name in the code, "copylev" (the chosen level)
/// or "copystar" (stars to spread over the levels from the first on).
ConsoleResult RunConsoleCommand(std::string_view line);

}  // namespace lumaloo
