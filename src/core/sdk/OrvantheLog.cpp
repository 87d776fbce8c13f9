/*
 * Formats each message as "<tag> message" and leaves it as a breadcrumb, whatever the settings
 * say. The core's start answer decides whether the line also reaches the engine's log, and whether
 * a critical error is recorded as an exception.
 */
#include "core/sdk/OrvantheLog.h"

#include "core/sdk/CrashReporter.h"
#include "core/sdk/OrvantheCore.h"

namespace game {
namespace {

// Without a core every setting reads as off, even crash_reporting, whose default is true.
bool IsSwitchedOn(bool InternalConfig::* setting) {
    const auto core = OrvantheCore::Instance();
    return core && core->startAnswer.internal_config.*setting;
}

void Write(engine::Log::Level level, std::string_view crumbLevel, std::string_view tag, std::string_view message) {
    const std::string line = fmt::format("<{}> {}", tag, message);
    if (IsSwitchedOn(&InternalConfig::debug_logging)) engine::Log::Write(level, line);
    CrashReporter::Instance().AddBreadcrumb(crumbLevel, line);
}

}  // namespace

void OrvantheLog::Log(std::string_view tag, std::string_view message) {
    Write(engine::Log::Level::Info, "INFO", tag, message);
}

void OrvantheLog::LogError(std::string_view tag, std::string_view message, bool critical) {
    Write(engine::Log::Level::Error, "ERROR", tag, message);
    if (critical && IsSwitchedOn(&InternalConfig::crash_reporting)) {
        CrashReporter::Instance().RecordException(fmt::format("[{}] {}", tag, message));
    }
}

}  // namespace game
