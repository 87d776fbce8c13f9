#pragma once

#include "Prelude.h"

namespace game {

enum class LogEnvironment : uint8_t { Undefined, Development, Production };
enum class LogType : uint8_t { Undefined, Log, Warning, Error, Event, Special };

/// A gate before the device log that holds back development lines. A line's kind shows only in its colour tag.
class TamsikLogger {
public:
    static void Log(std::string_view message, LogEnvironment environment, LogType type = LogType::Log);
    static void WarningLog(std::string_view message, LogEnvironment environment);
    static void ErrorLog(std::string_view message, LogEnvironment environment);
    static void SpecialLog(std::string_view message, LogEnvironment environment);

    static void ActivateDevelopmentLogs(bool isActive);
    static std::string SetMessageColor(std::string_view message, LogType type);
};

}  // namespace game
