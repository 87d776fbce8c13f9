#include "engine/base/Log.h"

namespace engine {
namespace {

// Process-wide, because lines are written before a game is booted and after it is torn down.
Log::Sink currentSink;
int failedSteps = 0;

}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (currentSink) return currentSink(level, message);
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    const std::string line = fmt::format("{}{}\n", kPrefixes.at(size_t(level)), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

int FailedSteps() {
    return failedSteps;
}

void ResetFailedSteps() {
    failedSteps = 0;
}

void ReportFailedStep(const std::exception& error) {
    ++failedSteps;
    Log::Error("A step failed: {}", error.what());
}

}  // namespace engine
