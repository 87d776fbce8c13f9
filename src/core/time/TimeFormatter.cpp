/*
 * Writes a number of seconds, its sign dropped, as clock-style text.
 */
#include "core/time/TimeFormatter.h"

namespace game {

std::string TimeFormatter::FormatTime(int seconds, bool trimStart) {
    const TimeSpan span = TimeSpan::FromSeconds(std::abs(double(seconds)));
    std::string text = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    // 65 gives "00:01:05", trimmed to "1:05"; 7 is trimmed to "7" and then gets its "s".
    if (trimStart) text.erase(0, text.find_first_not_of("0:"));
    return text.size() <= 2 ? text + "s" : text;
}

}  // namespace game
