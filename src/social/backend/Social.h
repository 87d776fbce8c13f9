#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The player's record at the social backend.
struct Player {
    std::string playerName;
    std::string country;
    std::string socialId;
    std::string profilePicture;
    std::string content;
    int status = 0;
    int badge = 0;
    int serverId = 0;
    JSON_FIELDS(playerName, country, socialId, profilePicture, content, status, badge, serverId)
};

/// The entry point of the social client: the player's own record, fetched at start and cached in the preference
/// store, so that a start without network still knows the player.
class Social {
public:
    using Failure = std::function<void(const std::string&)>;

    /// Fetches the player (made at first contact). `onSuccess` also runs when the fetch fails but a known player is
    /// cached; otherwise `onFailed` gets the reason. A second successful start is refused.
    static void Init(Owner owner, Action onSuccess, Failure onFailed);
    /// Raised when a start succeeds, from the backend's answer or from the cached player, before `onSuccess`.
    static Event<>& OnInitialized();
    /// A copy of the cached player; an empty one before any.
    static Player GetPlayer();
    /// Sends the name, avatar, content, status and frame. An answer with a record replaces the cached player; a
    /// refusal gives `onFailed` the backend's message, no answer gives `onError` the reason; both keep the cache.
    static void UpdatePlayer(Owner owner, const Player& player, Action onSuccess, Failure onFailed, Failure onError);
    /// Another player's record, through the run's cache of records by social id: a record fetched once this run comes
    /// at once after that.
    static void GetPlayer(Owner owner, const std::string& socialId, std::function<void(const Player&)> onResponse,
                          Failure onFailed, Failure onError);
};

}  // namespace game
