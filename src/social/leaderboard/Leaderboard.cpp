/*
 * Keeps one score board in step with the backend: the player's own entry is fetched first, then
 * the board, and score changes need that entry. Changes go into the local entry before they are
 * sent. Readers of the board share one cached answer and one running request. Each delivery merges
 * the current own entry into a copy of the fetched board, so a new score shows without another
 * fetch.
 */
#include "social/leaderboard/Leaderboard.h"

#include "core/sdk/OrvantheLog.h"
#include "core/sdk/RemoteConfig.h"
#include "social/backend/SocialOps.h"

namespace game {
namespace {

// An undelivered answer, a record that is no object and one that cannot be read all give nullopt,
// so a half-filled entry never gets out.
std::optional<BoardPlayer> BoardPlayerOf(const SocialAnswer& answer) {
    if (!answer.Delivered() || !answer.record.IsObject()) return std::nullopt;
    try {
        BoardPlayer player;
        ReadJson(answer.record, player, JsonKeys::AnyCase);
        return player;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The reason of an answer that is no success with a record.
std::string ErrorOf(const SocialAnswer& answer) {
    // A server error (a front whose backend is down), a rate that the player is over or a request that came too
    // slowly is no refusal of the request itself: it passes later.
    const bool passing = answer.status == 408 || answer.status == 429 || answer.status >= 500;
    if (answer.kind == SocialAnswer::Kind::Refused && passing)
        return fmt::format("HTTP {}: {}", answer.status, answer.message);
    // `IsRefusal` looks for the "Error " prefix, so the two wordings must stay apart: status 429
    // gives "HTTP 429: ...", while a lasting refusal with code 4000 gives "Error 4000: ...".
    if (answer.kind == SocialAnswer::Kind::Refused)
        return fmt::format("Error {}: {}", answer.errorCode, answer.message);
    // A delivered answer whose record could not be read ends here too.
    return answer.message.empty() ? "The answer holds no record" : answer.message;
}

/// A board request that gets no answer in time fails, so that a silent network holds no send, and what waits behind
/// it, for the rest of the run.
double Timeout() {
    return RemoteConfig::GetInstance().GetInt("social_request_timeout", 10);
}

void Fail(const Leaderboard::Failure& onError, const std::string& error) {
    OrvantheLog::LogError("Leaderboard", error);
    Call(onError, error);
}

}  // namespace

void Leaderboard::Init(Owner owner, Action onResponse, Failure onError) {
    // Once initialized, a further call is only logged and neither callback runs.
    if (initialized_) {
        OrvantheLog::LogError("Leaderboard", "Multiple init requested");
        return;
    }
    SocialOps::Post(owner, "/leaderboard/get_user", Json::Object{{"leaderboardId", leaderboardId_}}, Timeout(),
                    [this, owner, onResponse, onError](const SocialAnswer& answer) {
                        auto own = BoardPlayerOf(answer);
                        if (!own) return Fail(onError, ErrorOf(answer));
                        boardPlayer_ = *own;
                        // The own entry has to be stored before this call, because a delivery
                        // without it stops short of the callback.
                        GetLeaderboard(
                            owner,
                            [this, onResponse](const LeaderboardContainer&) {
                                OrvantheLog::Log("Leaderboard", "Global Leaderboard cached");
                                initialized_ = true;
                                Call(onResponse);
                            },
                            [onError](const std::string& error) {
                                OrvantheLog::LogError("LeaderboardCache", error);
                                Call(onError, error);
                            });
                    });
}

void Leaderboard::SetScore(Owner owner, int score, std::function<void(const BoardPlayer&)> onResponse,
                           Failure onError) {
    if (!boardPlayer_) return Fail(onError, "Board player not initialized!");
    // This holds the reset time of the board delivered last and is 0 until then, so the check
    // relies on a board having been delivered. Boards that reset take increments only.
    if (nextUnixSeconds_ != 0) return Fail(onError, "Can not set score to scheduled tournament!");
    boardPlayer_->score = score;
    const Json fields = Json::Object{{"leaderboardId", leaderboardId_}, {"score", score}, {"operation", "set"}};
    SocialOps::Post(owner, fmt::format("/leaderboard/{}/score", leaderboardId_), fields, Timeout(),
                    [this, onResponse, onError](const SocialAnswer& answer) {
                        if (!answer.Delivered()) return Fail(onError, ErrorOf(answer));
                        // The answer's record is not read: the caller gets the local entry as it
                        // stands now, with any change made while the request ran.
                        Call(onResponse, *boardPlayer_);
                    });
}

void Leaderboard::AddScore(Owner owner, int amount, std::function<void(const BoardPlayer&)> onResponse, Failure onError,
                           int64_t requestId) {
    if (!boardPlayer_) return Fail(onError, "Board player not initialized!");
    // The sum counts locally at once, so a board delivered before the answer already ranks the
    // player by it. With 120 points and an amount of 5 it shows 125; if the backend then answers
    // 130, 130 stays.
    boardPlayer_->score += amount;
    Json fields = Json::Object{{"leaderboardId", leaderboardId_}, {"score", amount}, {"operation", "incr"}};
    if (requestId > 0) fields.Set("requestId", requestId);
    SocialOps::Post(owner, fmt::format("/leaderboard/{}/score", leaderboardId_), fields, Timeout(),
                    [this, onResponse, onError](const SocialAnswer& answer) {
                        if (!answer.Delivered()) return Fail(onError, ErrorOf(answer));
                        // Before the caller hears of it, which may add again.
                        if (auto saved = BoardPlayerOf(answer)) boardPlayer_->score = saved->score;
                        Call(onResponse, *boardPlayer_);
                    });
}

void Leaderboard::GetLeaderboard(Owner owner, std::function<void(const LeaderboardContainer&)> onResponse,
                                 Failure onError) {
    const double life = RemoteConfig::GetInstance().GetInt("social_lb_caching_interval_seconds", 30);
    const auto deliver = [this](const std::function<void(const LeaderboardContainer&)>& onBoard) {
        // Merging into a copy keeps the cached rows as the backend sent them, so the next delivery
        // starts from those and not from an earlier merge.
        LeaderboardContainer board = *cached_;
        nextUnixSeconds_ = board.global.next;
        if (!boardPlayer_) {
            OrvantheLog::LogError("Leaderboard", "Board player is not initialized before sorting the leaderboard.");
            return;
        }
        BoardPlayer own = *boardPlayer_;
        const Player player = Social::GetPlayer();
        own.playerName = player.playerName;
        own.profilePicture = player.profilePicture;
        own.status = player.status;
        own.badge = player.badge;
        MergeOwn(own, board.global.records);
        MergeOwn(own, board.local.records);
        Call(onBoard, board);
    };
    // A fresh cache answers before this method returns. With a life of 0 the cache is never used,
    // and each call starts or joins a request.
    if (cached_ && Time::Real() - cachedAt_ < life) return deliver(onResponse);
    // The caller that starts the request queues like those that join it, so one loop below answers
    // them all.
    waiting_.emplace_back(onResponse, onError);
    if (requestInProgress_) return;
    requestInProgress_ = true;
    SocialOps::Post(owner, "/leaderboard/get_board_ext", Json::Object{{"leaderboardId", leaderboardId_}}, Timeout(),
                    [this, deliver](const SocialAnswer& answer) {
                        // Cleared before any callback runs, so that a callback that asks again can
                        // start a new request.
                        requestInProgress_ = false;
                        std::optional<LeaderboardContainer> board;
                        if (answer.Delivered() && answer.record.IsObject()) {
                            try {
                                board = LeaderboardContainer();
                                ReadJson(answer.record, *board, JsonKeys::AnyCase);
                            } catch (const JsonError&) {
                                board.reset();
                            }
                        }
                        // The list is taken out first: a callback that asks again may add to
                        // `waiting_`, which must not grow while it is being walked.
                        auto waiting = std::exchange(waiting_, {});
                        if (!board) {
                            for (const auto& [onBoard, onFail] : waiting) Fail(onFail, ErrorOf(answer));
                            return;
                        }
                        // Reached only with a readable board. After a failure the old board and
                        // its time stay, so an expired cache is not renewed and the next call asks
                        // again.
                        cached_ = std::move(board);
                        cachedAt_ = Time::Real();
                        for (const auto& [onBoard, onFail] : waiting) deliver(onBoard);
                    });
}

// Expects the records sorted by score, highest first: the last row is taken for the lowest score
// and the moves below stop at the first row that is in order.
void Leaderboard::MergeOwn(const BoardPlayer& own, std::vector<BoardPlayer>& records) {
    if (records.empty()) {
        records.push_back(own);
        return;
    }
    auto row = std::ranges::find(records, own.socialId, &BoardPlayer::socialId);
    if (row == records.end()) {
        // A score set since the board was fetched still shows the player where it belongs, unless a full board
        // ranks it below its last row.
        if (records.size() >= kBoardRows && own.score <= records.back().score) return;
        // A full list grows by one here and is not trimmed: with 100 rows ending at 50, an own
        // score of 50 stays out, while 51 makes 101 rows.
        records.push_back(own);
        row = std::prev(records.end());
    } else if (own.score < records.back().score) {
        // With a last row of 50 and an own score now at 40, the fetched row keeps its old score
        // and place.
        return;
    }
    *row = own;
    // The other rows are in order already: the own row moves past the scores that it passed, no further.
    auto at = row;
    // The strict comparison leaves a tie behind the row it reaches. In 90, 70, 60 an own 60 that
    // rises to 80 gives 90, 80, 70; one that rises to 70 stays third.
    for (; at != records.begin() && std::prev(at)->score < at->score; --at) std::iter_swap(at, std::prev(at));
    // Serves a score that fell: in 90, 70, 60 an own 90 that drops to 65 gives 70, 65, 60. After a
    // move up it does nothing, as the row below is then a lower one.
    for (; std::next(at) != records.end() && std::next(at)->score > at->score; ++at) std::iter_swap(at, std::next(at));
}

}  // namespace game
