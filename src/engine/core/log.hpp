#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/world.hpp"

namespace lumaloo {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log, written to standard error. Tokens and keys never go into it.
class Log : public Service<Log> {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Reports a mistake of the program itself, which the game survives. Tests fail on any.
    static void Fault(std::string_view what);
    int FaultCount() const { return faultCount_; }

    /// Lines below this level are not written.
    LogLevel threshold = LogLevel::Info;
    /// While false, only faults are written.
    bool enabled = true;
    /// Hears every line, written or not.
    Signal<LogLevel, std::string_view> onLine;

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

    int faultCount_ = 0;
};

/// Runs game code on the engine's behalf: what it lets escape is logged as a fault and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Fault(error.what());
    }
}

}  // namespace lumaloo
