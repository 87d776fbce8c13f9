/*
 * Fetches other players' records by social id and hands later calls the one it holds. GetPlayer
 * looks in the map first; on a miss it posts a request whose answer fills the map before the
 * caller hears of it. Failures leave the map untouched, so the next call asks again.
 */
#include "social/backend/SocialIdPlayerCache.h"

#include "core/sdk/OrvantheLog.h"
#include "core/sdk/RemoteConfig.h"
#include "platform/http/HttpClient.h"

namespace game {

void SocialIdPlayerCache::GetPlayer(Owner owner, const std::string& socialId, OnPlayer onResponse,
                                    Social::Failure onFailed, Social::Failure onError) {
    if (std::shared_ptr<const Player> cached; IsPlayerCached(socialId, cached)) return Call(onResponse, *cached);
    GetPlayerWithSocialID(
        owner, socialId,
        [players = cachedPlayers_, socialId, onResponse, onFailed, onError](const SocialAnswer& answer) {
            // A refusal ends here without a log entry; the other failures are logged below and go
            // to onError.
            if (answer.kind == SocialAnswer::Kind::Refused) return Call(onFailed, answer.message);
            std::string error = answer.message;
            if (answer.Delivered()) {
                try {
                    // Thrown into the handler below, so an answer without an object ends like one
                    // with unreadable fields.
                    if (!answer.record.IsObject()) throw JsonError("The answer holds no player");
                    auto player = std::make_shared<Player>();
                    ReadJson(answer.record, *player, JsonKeys::AnyCase);
                    (*players)[socialId] = player;
                    return Call(onResponse, *player);
                } catch (const JsonError& fault) {
                    error = fault.what();
                }
            }
            OrvantheLog::LogError("Social", error);
            Call(onError, error);
        });
}

bool SocialIdPlayerCache::IsPlayerCached(const std::string& socialId, std::shared_ptr<const Player>& player) const {
    const auto found = cachedPlayers_->find(socialId);
    if (found == cachedPlayers_->end()) return false;
    player = found->second;
    return true;
}

// Replaces a record already held; whoever still holds the old pointer keeps the old record
// unchanged.
void SocialIdPlayerCache::CachePlayer(const std::string& socialId, Player player) {
    (*cachedPlayers_)[socialId] = std::make_shared<const Player>(std::move(player));
}

void SocialIdPlayerCache::GetPlayerWithSocialID(Owner owner, const std::string& socialId,
                                                SocialOps::Callback onAnswer) {
    const double timeout = RemoteConfig::GetInstance().GetInt("social_request_timeout", 10);
    // Encoding keeps the id within one path segment: a/b is sent as a%2Fb.
    SocialOps::Post(owner, "/player/" + EscapeForUrl(socialId) + "/detail", Json::Object(), timeout,
                    std::move(onAnswer));
}

}  // namespace game
