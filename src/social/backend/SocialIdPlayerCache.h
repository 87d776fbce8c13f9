#pragma once

#include "Prelude.h"
#include "social/backend/Social.h"
#include "social/backend/SocialOps.h"

namespace game {

/// Other players' records, fetched by social id and kept in memory for the rest of the run.
class SocialIdPlayerCache {
public:
    using OnPlayer = std::function<void(const Player&)>;

    /// A cached record at once, the same object each time, and nothing sent; otherwise one request, whose record is
    /// cached before `onResponse` gets it. A refusal gives `onFailed` the backend's message, no answer (or an answer
    /// without a player) gives `onError` the reason; neither caches anything.
    void GetPlayer(Owner owner, const std::string& socialId, OnPlayer onResponse, Social::Failure onFailed,
                   Social::Failure onError);
    /// Whether the record of that id is held, and if so which.
    bool IsPlayerCached(const std::string& socialId, std::shared_ptr<const Player>& player) const;
    void CachePlayer(const std::string& socialId, Player player);
    /// The request behind `GetPlayer`: the record of `player/{socialId}/detail`, the id percent-encoded.
    static void GetPlayerWithSocialID(Owner owner, const std::string& socialId, SocialOps::Callback onAnswer);

private:
    using Players = std::map<std::string, std::shared_ptr<const Player>>;
    /// Shared with the answers on their way, which may come after this cache is gone.
    std::shared_ptr<Players> cachedPlayers_ = std::make_shared<Players>();
};

}  // namespace game
