#pragma once

#include "Prelude.h"

namespace game {

/// The SDK's log. Every line is a breadcrumb for crash reports; it reaches the device log only with debug logging on.
class OrvantheLog {
public:
    static void Log(std::string_view tag, std::string_view message);
    /// A critical error is also filed as a crash report.
    static void LogError(std::string_view tag, std::string_view message, bool critical = false);
};

}  // namespace game
