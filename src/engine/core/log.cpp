/*
 * Formats log lines, prints them to standard error and passes them to the listeners of the world's
 * `Log`. `Write` obeys the threshold and the switch; `Fault` goes past both and is counted.
 * Without a world, lines are only printed.
 */
#include "engine/core/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace lumaloo {
namespace {

void Print(LogLevel level, std::string_view line) {
    static const auto logger = [] {
        auto made =
            std::make_unique<spdlog::logger>("lumaloo", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made->set_pattern("%T %l: %v");
        // spdlog starts at info, which would drop debug lines that `Write` has already let
        // through.
        made->set_level(spdlog::level::debug);
        return made;
    }();
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                     spdlog::level::warn, spdlog::level::err};
    logger->log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // A worker thread has no world, and so no threshold of its own.
    if (!World::Exists()) {
        if (level != LogLevel::Debug) Print(level, fmt::vformat(format, args));
        return;
    }
    const Log& log = Instance();
    const bool written = log.enabled && level >= log.threshold;
    // Formatting is skipped when the line would be neither printed nor heard.
    if (!written && !log.onLine.HasListeners()) return;
    const std::string line = fmt::vformat(format, args);
    if (written) Print(level, line);
    log.onLine.Emit(level, line);
}

void Log::Fault(std::string_view what) {
    Print(LogLevel::Error, what);
    if (!World::Exists()) return;
    ++Instance().faultCount_;
    Instance().onLine.Emit(LogLevel::Error, what);
}

}  // namespace lumaloo
