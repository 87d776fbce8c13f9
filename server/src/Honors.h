#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Store.h"
#include "Wire.h"

namespace social {

/// The honor wall's routes below the API: the latest honors unlocked, and the grant of one to the player.
class HonorRoutes {
public:
    /// `now` gives Unix seconds.
    HonorRoutes(Store& store, std::function<int64_t()> now) : store_(store), now_(std::move(now)) {}

    static const std::vector<std::string>& Paths();
    Json Serve(const std::string& path, const PlayerRecord& player, const Json& body);

    /// Most honors on the wall.
    static constexpr int kWallSize = 100;

private:
    Store& store_;
    std::function<int64_t()> now_;
};

}  // namespace social
