#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// A distinction on the honor wall, with the player who unlocked it and when (Unix seconds).
struct Honor {
    int id = 0;
    std::string name;
    std::string description;
    std::string social_id;
    std::string player_name;
    int64_t unlocked_at = 0;
    JSON_FIELDS(id, name, description, social_id, player_name, unlocked_at)
};

/// The honor wall's requests, which tell a refusal from no answer: a refusal gives `onFailed` the backend's message
/// alone, no answer gives `onError` the reason. Each answers through exactly one of its callbacks.
class HonorWallInternal {
public:
    using Failure = std::function<void(const std::string&)>;

    static void GetHonors(Owner owner, std::function<void(const std::vector<Honor>&)> onSuccess, Failure onFailed,
                          Failure onError);
    static void GrantHonor(Owner owner, int honorId, Action onSuccess, Failure onFailed, Failure onError);
};

/// The client of the backend's honor wall: the honors that players unlocked, latest first, and the grant of one to
/// the player. Each operation sends one request and answers through exactly one of its callbacks; a refusal gives
/// `onError` the backend's message alone.
class HonorWall {
public:
    using Failure = HonorWallInternal::Failure;

    static void GetHonors(Owner owner, std::function<void(const std::vector<Honor>&)> onSuccess, Failure onError);
    static void GrantHonor(Owner owner, int honorId, Action onSuccess, Failure onError);
};

}  // namespace game
