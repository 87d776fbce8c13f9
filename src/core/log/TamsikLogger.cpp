/*
 * Filters log lines by environment, wraps those that pass in a colour tag and writes them to the
 * engine's log. The warning, error and special calls only fix the line's type and go through
 * `Log`, so the filter stands in one place.
 */
#include "core/log/TamsikLogger.h"

namespace game {
namespace {

struct Gate {
    // Off at first, so development lines are dropped until `ActivateDevelopmentLogs(true)`.
    bool isDevelopmentLogsActive = false;
};

std::string_view ColorOf(LogType type) {
    switch (type) {
        case LogType::Warning: return "yellow";
        case LogType::Error: return "red";
        case LogType::Event: return "magenta";
        case LogType::Special: return "lime";
        // Plain and undefined types have no colour, and an empty result means that no tag is
        // added.
        default: return {};
    }
}

}  // namespace

void TamsikLogger::Log(std::string_view message, LogEnvironment environment, LogType type) {
    // Production lines pass whatever the switch says; `Undefined` lines match neither half and are
    // dropped even while development logs are on.
    const bool passes = environment == LogEnvironment::Production ||
                        (environment == LogEnvironment::Development && PerGame<Gate>().isDevelopmentLogsActive);
    // The message goes in as an argument, not as the format, so braces in it print as they are.
    if (passes) engine::Log::Info("{}", SetMessageColor(message, type));
}

void TamsikLogger::WarningLog(std::string_view message, LogEnvironment environment) {
    Log(message, environment, LogType::Warning);
}

void TamsikLogger::ErrorLog(std::string_view message, LogEnvironment environment) {
    Log(message, environment, LogType::Error);
}

void TamsikLogger::SpecialLog(std::string_view message, LogEnvironment environment) {
    Log(message, environment, LogType::Special);
}

void TamsikLogger::ActivateDevelopmentLogs(bool isActive) {
    PerGame<Gate>().isDevelopmentLogsActive = isActive;
}

std::string TamsikLogger::SetMessageColor(std::string_view message, LogType type) {
    const std::string_view color = ColorOf(type);
    return color.empty() ? std::string(message) : fmt::format("<color={}>{}</color>", color, message);
}

}  // namespace game
