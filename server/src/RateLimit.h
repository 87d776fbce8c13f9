#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace social {

/// Lets each key (a player, an address) take at most `perMinute` requests a minute: a full minute's worth at once,
/// then one each 60 / `perMinute` seconds. `perMinute` 0 takes everything.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimit(int perMinute) : perMinute_(perMinute) {}

    /// Takes one request of the key at that moment, or answers false when the key has none left.
    bool Take(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double left = 0;
        Clock::time_point at;
    };
    /// Forgets the keys whose allowance has grown full again, which are the same as keys never seen.
    void ForgetFull(Clock::time_point now);

    const int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    size_t forgetAt_ = 1024;
};

}  // namespace social
