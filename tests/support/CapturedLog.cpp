/*
 * Takes over the log's sink for the object's lifetime and copies each line, once more when its
 * level is not Info.
 */
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace game {

// `formerSink_` is declared last, so both vectors exist before the lambda that fills them is
// installed.
CapturedLog::CapturedLog()
    : formerSink_(Log::SetSink([this](Log::Level level, std::string_view line) {
          lines_.emplace_back(line);
          if (level != Log::Level::Info) troubles_.emplace_back(line);
      })) {}

CapturedLog::~CapturedLog() {
    // Comes first, as the installed sink holds `this` and must not outlive the vectors.
    Log::SetSink(formerSink_);
    if (testing::Test::HasFailure()) fmt::print("The log:\n  {}\n", fmt::join(lines_, "\n  "));
}

int CapturedLog::Count(std::string_view text) const {
    return int(std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> CapturedLog::Troubles() const {
    return troubles_;
}

}  // namespace game
