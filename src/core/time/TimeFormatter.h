#pragma once

#include "Prelude.h"
#include "platform/time/TimeSpan.h"

namespace game {

/// How a countdown reads.
struct CountdownFormat {
    /// "2d : 5h" rather than "2d 5h".
    bool useColon = true;
    bool useSpace = true;
    /// "53:00:00" rather than days and hours.
    bool showAsHours = false;
};

/// Durations as texts.
class TimeFormatter {
public:
    /// "00:01:05", without whole days; trimmed, "1:05" or "45s".
    static std::string FormatTime(int seconds, bool trimStart);
};

}  // namespace game
