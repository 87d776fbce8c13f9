#include "RateLimit.h"

#include <algorithm>

namespace social {

bool RateLimit::Take(const std::string& key, Clock::time_point now) {
    if (perMinute_ <= 0) return true;
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= forgetAt_) ForgetFull(now);
    Bucket& bucket = buckets_.try_emplace(key, Bucket{.left = double(perMinute_), .at = now}).first->second;
    const double grown = std::chrono::duration<double>(now - bucket.at).count() * perMinute_ / 60.0;
    bucket.left = std::min<double>(perMinute_, bucket.left + std::max(0.0, grown));
    bucket.at = std::max(bucket.at, now);
    if (bucket.left < 1) return false;
    bucket.left -= 1;
    return true;
}

void RateLimit::ForgetFull(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& item) {
        const Bucket& bucket = item.second;
        return bucket.left + std::chrono::duration<double>(now - bucket.at).count() * perMinute_ / 60.0 >= perMinute_;
    });
    // A map that stays large after forgetting is swept again only once it has doubled, so a sweep costs little.
    forgetAt_ = std::max<size_t>(1024, buckets_.size() * 2);
}

}  // namespace social
