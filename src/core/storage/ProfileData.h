#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// How the player appears to others.
struct ProfileData {
    /// Has a new random name at every call.
    static ProfileData DefaultConfig() { return {fmt::format("User_{}", Random::Looks().Range(1000, 99999999))}; }

    std::string name;
    int avatarID = 0;
    int frameID = 0;
    JSON_FIELDS(name, avatarID, frameID)
};

}  // namespace game
