#pragma once

#include "platform/json/Json.h"

namespace platform {

/// A file of JSON lines that cannot outgrow its cap: a full one replaces "<file>.old" and a new one begins.
class Journal {
public:
    static constexpr size_t kMaxBytes = 1 << 20;

    /// With `keepRecent` the lines also wait in memory for `TakeRecent`.
    Journal(std::filesystem::path file, bool keepRecent) : file_(std::move(file)), keepRecent_(keepRecent) {}

    /// A line that cannot be written is dropped, and the first of a run of such failures is logged.
    void Append(const Json& line);
    /// The lines since the last call.
    Json::Array TakeRecent() { return std::exchange(recent_, {}); }

private:
    std::filesystem::path file_;
    bool keepRecent_;
    bool failing_ = false;
    Json::Array recent_;
};

}  // namespace platform
