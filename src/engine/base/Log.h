#pragma once
// The device log, and the guard that keeps an exception inside the step that threw it.

#include "engine/base/Standard.h"

namespace engine {

using Action = std::function<void()>;

/// Calls a stored callback, if there is one. It is copied first, as it may replace itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    /// Only writes a line: handled trouble does not add to `FailedSteps`.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view message);
    /// A line as standard error shows it: the rich-text colour tags that some lines carry become terminal colours
    /// when `colours` is on, and go when it is off.
    static std::string ForTerminal(std::string_view message, bool colours);
    /// Sends lines elsewhere than standard error (an empty sink restores that) and returns the former sink.
    static Sink SetSink(Sink sink);
};

/// How many steps an exception has ended since this game was booted.
int FailedSteps();
void ResetFailedSteps();
void ReportFailedStep(const std::exception& error);

/// Runs one step of the game. An exception is logged and counted and ends only that step.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ReportFailedStep(error);
        return false;
    }
}

}  // namespace engine
