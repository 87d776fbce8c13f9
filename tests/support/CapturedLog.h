#pragma once

#include "Prelude.h"

namespace game {

/// Collects the device log while it exists, and prints it only when the test has failed.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// How many lines contain that text.
    int Count(std::string_view text) const;
    /// The warnings and errors, in order.
    std::vector<std::string> Troubles() const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> troubles_;
    Log::Sink formerSink_;
};

}  // namespace game
