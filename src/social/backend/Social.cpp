/*
 * Keeps the player's own record in step with the backend and with a stored copy. Init and
 * UpdatePlayer post a request, PlayerOf turns the answer into a record, and StorePlayer puts a
 * usable one into memory and storage, from where CachedPlayer serves it. Records of other players
 * go through a separate cache that lives in memory only.
 */
#include "social/backend/Social.h"

#include "core/sdk/OrvantheLog.h"
#include "core/sdk/RemoteConfig.h"
#include "core/storage/StoredValue.h"
#include "social/backend/SocialIdPlayerCache.h"
#include "social/backend/SocialOps.h"

namespace game {
namespace {

constexpr std::string_view kPlayerKey = "SocialDataStorePlayerDataStoreKey";

// The flag turns true only on a usable answer from the backend; the player stays unset until a
// record is first read or stored.
struct State {
    bool initialized = false;
    std::optional<Player> player;
    Event<> onInitialized;
    SocialIdPlayerCache socialIdPlayerCache;
};

State& Current() {
    return PerGame<State>();
}

Player& CachedPlayer() {
    State& state = Current();
    if (!state.player) {
        // The blank record is set before parsing, so a stored text that cannot be read leaves it
        // in place, and the text is parsed and its error logged only once.
        state.player = Player();
        const std::string text = ReadStored(kPlayerKey, std::string());
        if (!text.empty()) {
            try {
                state.player = FromJson<Player>(text);
            } catch (const JsonError& error) {
                OrvantheLog::LogError("TournamentDataStoreInternalJson", error.what());
            }
        }
    }
    return *state.player;
}

// Memory and storage change together, so a later run starts from the same record.
void StorePlayer(const Player& player) {
    Current().player = player;
    WriteStored(kPlayerKey, ToJson(player));
}

/// The record of an answer, or none when it carries no player object.
std::optional<Player> PlayerOf(const SocialAnswer& answer) {
    if (!answer.Delivered() || !answer.record.IsObject()) return std::nullopt;
    try {
        Player player;
        ReadJson(answer.record, player, JsonKeys::AnyCase);
        return player;
    } catch (const JsonError&) {
        // A malformed record counts as none, so callers treat both cases alike.
        return std::nullopt;
    }
}

}  // namespace

Event<>& Social::OnInitialized() {
    return Current().onInitialized;
}

Player Social::GetPlayer() {
    return CachedPlayer();
}

void Social::Init(Owner owner, Action onSuccess, Failure onFailed) {
    // A start that fell back on the cached record leaves the flag false, so Init can be called
    // again and ask the backend anew.
    if (Current().initialized) {
        OrvantheLog::LogError("Social", "Multiple init requested");
        Call(onFailed, std::string("Multiple init requested"));
        return;
    }
    const double timeout = RemoteConfig::GetInstance().GetInt("social_player_timeout", 5);
    SocialOps::Post(owner, "/player", Json::Object(), timeout, [onSuccess, onFailed](const SocialAnswer& answer) {
        // A record without a social id is unusable, since that id is what marks a known player
        // below.
        if (auto player = PlayerOf(answer); player && !player->socialId.empty()) {
            StorePlayer(*player);
            Current().initialized = true;
            Current().onInitialized.Raise();
            Call(onSuccess);
            return;
        }
        // No usable answer: the previous record stays, and a player known before plays on with it.
        const std::string error = answer.message.empty() ? "The answer holds no player" : answer.message;
        OrvantheLog::LogError("Social", error);
        // An empty social id means that no player was known before, so there is nothing to play on
        // with.
        if (CachedPlayer().socialId.empty()) {
            Call(onFailed, error);
        } else {
            Current().onInitialized.Raise();
            Call(onSuccess);
        }
    });
}

void Social::UpdatePlayer(Owner owner, const Player& player, Action onSuccess, Failure onFailed, Failure onError) {
    // The country, socialId and serverId are not sent; their cached values change only with a
    // record from the backend.
    const Json fields = Json::Object{{"playerName", player.playerName},
                                     {"profilePicture", player.profilePicture},
                                     {"content", player.content},
                                     {"status", player.status},
                                     {"badge", player.badge}};
    // Without a time-out a silent network would hold the save for the rest of the run.
    const double timeout = RemoteConfig::GetInstance().GetInt("social_request_timeout", 10);
    SocialOps::Post(owner, "/player/save", fields, timeout, [onSuccess, onFailed, onError](const SocialAnswer& answer) {
        switch (answer.kind) {
            case SocialAnswer::Kind::Delivered:
                // A delivered answer without a usable record still counts as a success; only the
                // cache stays as it was.
                if (auto saved = PlayerOf(answer); saved && !saved->socialId.empty()) StorePlayer(*saved);
                Call(onSuccess);
                break;
            case SocialAnswer::Kind::Refused: Call(onFailed, answer.message); break;
            case SocialAnswer::Kind::Failed: Call(onError, answer.message); break;
        }
    });
}

void Social::GetPlayer(Owner owner, const std::string& socialId, std::function<void(const Player&)> onResponse,
                       Failure onFailed, Failure onError) {
    Current().socialIdPlayerCache.GetPlayer(owner, socialId, std::move(onResponse), std::move(onFailed),
                                            std::move(onError));
}

}  // namespace game
