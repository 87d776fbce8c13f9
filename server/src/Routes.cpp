#include "Routes.h"

#include <httplib.h>
#include <openssl/sha.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <unordered_map>

#include "Honors.h"
#include "Log.h"
#include "Refusal.h"
#include "Teams.h"
#include "Wire.h"
#include "platform/crypto/Signature.h"

namespace social {
namespace {

constexpr const char* kApi = "/proxy/api/v1";
/// The most that one score post may add; a level pays a few points at most.
constexpr int64_t kMaxScore = 1000;
/// The most scores that one offline sync may carry.
constexpr size_t kMaxBulk = 1000;
constexpr int kBoardSize = 100;
/// What one player may add to a board in its period: the game sends at most 1000 wins at once (a win is +1 on the
/// monthly board, a level on the all-time one), and no level is won in less than ten seconds.
constexpr AddBudget kBoardBudget{.most = 1000, .msPerPoint = 10'000};
/// And to a tournament: a win pays at most 5 points (a very hard level of the end game).
constexpr AddBudget kTournamentBudget{.most = 5 * 1000, .msPerPoint = 2'000};
/// The largest save record kept, as JSON text.
constexpr size_t kMaxRecord = 48 * 1024;
/// How long a request id is kept when its period never ends, or when it claimed a result. The ids of a period or an
/// edition are forgotten when it ends, as nothing can be added to it then.
constexpr int64_t kKeptIdSeconds = 30 * 86400;
/// A level reached is sent anew, under an id of its own, at each win and each start; its id only tells a repeat of
/// one send, which comes within seconds, so a day is plenty, and the store keeps a thirtieth of what it would.
constexpr int64_t kKeptSetIdSeconds = 86400;

void SendJson(httplib::Response& response, const Json& body, int status = 200) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

/// Answers the refusal and logs it with the request's method, path and address, never its headers or body.
void SendRefusal(const httplib::Request& request, httplib::Response& response, const Refusal& refusal) {
    Log("refused", "refused " + std::to_string(refusal.status) + " " + std::to_string(refusal.code) + " " +
                       request.method + " " + Printable(request.path) + " from " + request.remote_addr + ": " +
                       refusal.message);
    response.status = refusal.status;
    response.set_content(RefusalBody(refusal), "application/json");
}

/// Tokens are kept hashed, so that a copy of the data folder lets nobody post as its players.
std::string Hash(const std::string& token) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest);
    return Hex(digest, sizeof digest);
}

Json PlayerJson(const PlayerRecord& player) {
    return {{"playerName", player.playerName}, {"country", player.country},
            {"socialId", player.socialId},     {"profilePicture", player.profilePicture},
            {"content", player.content},       {"status", player.status},
            {"badge", player.badge},           {"serverId", 0}};
}

Json BoardPlayerJson(const PlayerRecord& player, int64_t score) {
    return {{"playerName", player.playerName},
            {"country", player.country},
            {"socialId", player.socialId},
            {"profilePicture", player.profilePicture},
            {"status", player.status},
            {"badge", player.badge},
            {"score", score},
            {"serverId", 0}};
}

Json EditionJson(const Edition& edition) {
    return {{"tournamentID", edition.tournament},
            {"scheduleID", edition.schedule},
            {"startDateUnix", edition.start},
            {"endDateUnix", edition.end},
            {"tournamentState", static_cast<int>(edition.state)}};
}

/// What every signed route knows about its request.
struct Call {
    Json body;
    PlayerRecord player;
    /// The board that was read with the player, for a route that reads them together.
    std::optional<BoardRead> board;
};

}  // namespace

class Routes {
public:
    Routes(Store& store, Settings settings)
        : store_(store),
          settings_(std::move(settings)),
          routes_(AllRoutes()),
          exact_(ExactPaths(routes_)),
          teams_(store, [] { return NowMs(); }),
          honors_(store, [this] { return Now(); }) {
        if (!settings_.clock)
            settings_.clock = [] {
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            };
    }

    void Handle(httplib::Request& request, httplib::Response& response) {
        response.status = 200;
        if (request.method == "GET" && request.path == "/") return response.set_content("OK", "text/plain");
        const Route* route = Find(request.path, &request.matches);
        if (request.method != "POST" || !route)
            return SendRefusal(request, response, {404, 4040, "There is no such route"});
        if (request.body.size() > kMaxBody) return SendRefusal(request, response, {413, 4130, "The body is too large"});
        try {
            Serve(*route, request, response);
        } catch (const std::exception& error) {
            // A damaged file, a full disk: the cause goes to the log, the client learns only that it failed.
            Log("failure", "failed " + request.method + " " + Printable(request.path) + " from " + request.remote_addr +
                               ": " + error.what());
            response.status = 500;
            response.set_content(RefusalBody({500, 5000, "The server failed"}), "application/json");
        }
    }

    bool OnlyReads(const std::string& method, const std::string& path) const {
        if (method != "POST") return false;
        const Route* route = Find(path, nullptr);
        return route && route->does == Does::Read;
    }

private:
    using Handler = Json (Routes::*)(Call&, const httplib::Request&);
    /// Answers with a body that it writes itself, for an answer too large to build as an object first.
    using Writer = std::string (Routes::*)(Call&, const httplib::Request&);
    /// Finds the player of a token's hash, and may read what the route serves in the same trip to the store.
    using Finder = std::optional<PlayerRecord> (Routes::*)(Call&, const std::string& tokenHash);

    /// What a route does to the store.
    enum class Does {
        /// It may write.
        Write,
        /// It adds to a score, so it must carry a `requestId` by which a repeat is known.
        Count,
        /// It only reads, so it is answered beside the writes and never waits for them.
        Read,
    };

    /// A signed post route: its path pattern, matched as a whole, and what answers it.
    struct Route {
        std::string path;
        Handler handler;
        Does does = Does::Write;
        bool needsToken = true;
        Finder find = &Routes::PlayerOfToken;
        /// What answers in place of `handler`, when there is one.
        Writer writer = nullptr;
        std::regex pattern{path};
    };

    static std::vector<Route> AllRoutes() {
        const std::string api = kApi;
        std::vector<Route> routes = {
            // A new player's first request makes the player.
            {api + "/player", &Routes::GetPlayer, Does::Write, false},
            {api + "/player/save", &Routes::SavePlayer},
            {api + R"(/player/([^/]+)/detail)", &Routes::PlayerDetail, Does::Read},
            {api + "/storage", &Routes::LoadRecord, Does::Read},
            {api + "/storage/save", &Routes::SaveRecord},
            {api + R"(/leaderboard/(\d{1,9})/score)", &Routes::BoardScore, Does::Count},
            {api + "/leaderboard/get_board_ext", nullptr, Does::Read, true, &Routes::PlayerWithBoard, &Routes::Board},
            {api + "/leaderboard/get_user", &Routes::BoardUser, Does::Read},
            {api + "/tournament/all", &Routes::Tournaments, Does::Read},
            {api + "/tournament/mine", &Routes::MyTournaments, Does::Read},
            {api + "/tournament/result", &Routes::MyResults, Does::Read},
            {api + "/tournament/init", &Routes::InitialConfig, Does::Read},
            {api + "/tournament/get_board", &Routes::TournamentBoard, Does::Read},
            {api + "/tournament/join", &Routes::Join},
            {api + "/tournament/result/claim", &Routes::Claim},
            {api + "/tournament/score", &Routes::AddScore, Does::Count},
            {api + "/tournament/scores", &Routes::AddScores, Does::Count},
        };
        for (const std::string& path : HonorRoutes::Paths()) routes.push_back({api + path, &Routes::Honor});
        // The teams live at the root of the host.
        for (const std::string& path : TeamRoutes::Paths()) routes.push_back({path, &Routes::Team});
        return routes;
    }

    /// Whether a path is matched by itself alone, holding nothing that a pattern reads otherwise.
    static bool IsPlainPath(const std::string& path) {
        return path.find_first_of(R"(\^$.|?*+()[]{})") == std::string::npos;
    }

    /// The routes of plain paths by their path, so that most requests find theirs without running a pattern (which
    /// the reading thread does for every request, to pick its workers).
    static std::unordered_map<std::string, size_t> ExactPaths(const std::vector<Route>& routes) {
        std::unordered_map<std::string, size_t> exact;
        for (size_t i = 0; i < routes.size(); ++i)
            if (IsPlainPath(routes[i].path)) exact.emplace(routes[i].path, i);
        return exact;
    }

    /// The route of a path, with the parts that its pattern takes when `matches` is given; none for an unknown path.
    const Route* Find(const std::string& path, std::smatch* matches) const {
        if (const auto found = exact_.find(path); found != exact_.end()) return &routes_[found->second];
        for (const Route& route : routes_) {
            if (IsPlainPath(route.path)) continue;
            if (matches ? std::regex_match(path, *matches, route.pattern) : std::regex_match(path, route.pattern))
                return &route;
        }
        return nullptr;
    }

    void Serve(const Route& route, const httplib::Request& request, httplib::Response& response) {
        try {
            Call call = Authenticate(request, response, route);
            if (route.does == Does::Count && Integer(call.body, "requestId") <= 0)
                throw BadInput("requestId is missing");
            if (route.writer)
                response.set_content((this->*route.writer)(call, request), "application/json");
            else
                SendJson(response, (this->*route.handler)(call, request));
        } catch (const Refusal& refusal) {
            SendRefusal(request, response, refusal);
        }
    }

    /// Checks the signature and the token and reads the body; refuses the request otherwise.
    Call Authenticate(const httplib::Request& request, httplib::Response& response, const Route& route) {
        const std::string signature = request.get_header_value(std::string(platform::kSignatureHeader).c_str());
        if (signature.empty() ||
            !platform::SameSignature(signature, platform::SignRequest(settings_.secret, request.path, request.body)))
            throw Refusal{401, 4010, "The request is not signed by the game"};
        Call call;
        call.body = Json::parse(request.body, nullptr, false);
        if (call.body.is_discarded() || !call.body.is_object()) throw BadInput("The body is no JSON object");
        const std::string userId = Text(call.body, "user_id", 128);
        const std::string token = request.get_header_value(kTokenHeader);
        if (token.empty() && !route.needsToken) {
            // First contact: a new user id becomes a player and learns its token; a known one must show it.
            if (userId.empty()) throw BadInput("user_id is missing");
            if (store_.PlayerByUser(userId)) throw Refusal{401, 4011, "This player is known: send its token"};
            if (!store_.TakeRate("address " + request.remote_addr, settings_.creationRate, NowMs()))
                throw Refusal{429, 4290, "Too many new players from this address: wait a moment"};
            PlayerRecord fresh{
                .userId = userId, .socialId = RandomHex(8), .country = CountryOf(Text(call.body, "locale", 64))};
            const std::string newToken = RandomHex(32);
            auto created = store_.CreatePlayer(fresh, Hash(newToken));
            if (!created) throw Refusal{401, 4011, "This player is known: send its token"};
            call.player = *created;
            response.set_header(kTokenHeader, newToken);
            return call;
        }
        auto player = token.empty() ? std::nullopt : (this->*route.find)(call, Hash(token));
        if (!player) throw Refusal{401, 4011, "The player token is missing or unknown"};
        if (!userId.empty() && userId != player->userId)
            throw Refusal{403, 4012, "The token belongs to another player"};
        if (!store_.TakeRate("player " + std::to_string(player->id), settings_.playerRate, NowMs()))
            throw Refusal{429, 4290, "Too many requests from this player: wait a moment"};
        call.player = *player;
        return call;
    }

    std::optional<PlayerRecord> PlayerOfToken(Call&, const std::string& tokenHash) {
        return store_.PlayerByToken(tokenHash);
    }

    /// A board and its reader in one trip; a board that does not exist is refused by the route after the token.
    std::optional<PlayerRecord> PlayerWithBoard(Call& call, const std::string& tokenHash) {
        const auto id = call.body.find("leaderboardId");
        const auto board = std::ranges::find_if(kBoards, [&](const BoardPlan& plan) {
            return id != call.body.end() && id->is_number_integer() && id->get<int64_t>() == plan.id;
        });
        if (board == kBoards.end()) return store_.PlayerByToken(tokenHash);
        call.board = store_.ReadBoard(tokenHash, board->id, PeriodAt(*board, Now()).id, kBoardSize);
        return call.board->player;
    }

    int64_t Now() const { return settings_.clock(); }
    static int64_t NowMs() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    /// How a repeated request is recognised: by its id within the scope, asking for the same `body`; the id is
    /// forgotten from `expiresAt` by the server's clock, which the store, forgetting by the time of its writes, is
    /// told in that time. No id when the request carries none.
    RequestKey KeyOf(const Call& call, const std::string& scope, std::string body, int64_t expiresAt) const {
        const int64_t id = Integer(call.body, "requestId");
        if (id <= 0) return {};
        return {.id = id, .scope = scope, .body = std::move(body), .expiresAt = expiresAt - Now() + NowMs() / 1000};
    }

    /// The answer of a write that may have come before.
    static ScoreWrite Written(const ScoreWrite& written) {
        if (written.conflict) throw Refusal{409, 4090, "This request id came before with another body"};
        if (written.overBudget) throw Refusal{409, 4091, "More than the game can have won by now"};
        return written;
    }

    // Players.

    Json GetPlayer(Call& call, const httplib::Request&) { return PlayerJson(call.player); }

    /// Changes only the fields that the body holds, so that two saves at once both count.
    Json SavePlayer(Call& call, const httplib::Request&) {
        PlayerChanges changes;
        if (call.body.contains("playerName")) {
            const Json& name = call.body.at("playerName");
            if (!name.is_string()) throw BadInput("playerName is no text");
            changes.playerName = name.get<std::string>();
            int visible = 0;
            if (const int letters = CountLetters(*changes.playerName);
                letters < 1 || letters > kMaxNameLetters || CountCharacters(*changes.playerName, &visible) < 0 ||
                visible == 0)
                throw Refusal{400, 4008, "A name has 1 to 24 letters, one of them visible, and no control characters"};
        }
        if (call.body.contains("profilePicture")) changes.profilePicture = Text(call.body, "profilePicture", 32);
        if (call.body.contains("content")) changes.content = Text(call.body, "content", 256);
        if (call.body.contains("status"))
            changes.status = static_cast<int>(std::clamp<int64_t>(Integer(call.body, "status"), 0, 1));
        if (call.body.contains("badge"))
            changes.badge = static_cast<int>(std::clamp<int64_t>(Integer(call.body, "badge"), 0, 1000));
        const auto saved = store_.UpdatePlayer(call.player.id, changes);
        if (!saved) throw Refusal{401, 4011, "The player token is missing or unknown"};
        return PlayerJson(*saved);
    }

    Json PlayerDetail(Call&, const httplib::Request& request) {
        const std::string socialId = httplib::detail::decode_url(request.matches[1], false);
        auto player = store_.PlayerBySocialId(socialId);
        if (!player) throw Refusal{404, 4043, "There is no such player"};
        return PlayerJson(*player);
    }

    // The cloud save record.

    Json LoadRecord(Call& call, const httplib::Request&) {
        const auto record = store_.SaveRecordOf(call.player.id);
        if (!record) return {{"version", 0}, {"data", Json::object()}};
        return {{"version", record->version}, {"data", Json::parse(record->data)}, {"savedAt", record->savedAt}};
    }

    /// Keeps the copy unless one of its version or higher is stored: a copy that waited on a device while a later one
    /// was saved never replaces it.
    Json SaveRecord(Call& call, const httplib::Request&) {
        const int64_t version = Integer(call.body, "version");
        if (version <= 0) throw BadInput("version is no positive number");
        const auto data = call.body.find("data");
        if (data == call.body.end() || !data->is_object()) throw BadInput("data is no object");
        std::string text = data->dump();
        if (text.size() > kMaxRecord) throw BadInput("data is too large");
        const SaveOutcome outcome =
            store_.WriteSaveRecord(call.player.id, {.version = version, .data = std::move(text), .savedAt = NowMs()});
        if (outcome == SaveOutcome::Older) throw Refusal{409, 4092, "A copy of this version or a later one is stored"};
        return {{"version", version}};
    }

    // Score boards.

    static const BoardPlan& FindBoard(int64_t id) {
        for (const BoardPlan& board : kBoards)
            if (board.id == id) return board;
        throw Refusal{404, 4041, "There is no such leaderboard"};
    }

    Json BoardScore(Call& call, const httplib::Request& request) {
        const BoardPlan& board = FindBoard(std::stoll(request.matches[1]));
        const int64_t score = Integer(call.body, "score");
        const std::string operation = Text(call.body, "operation", 8);
        if (operation != "set" && operation != "incr") throw BadInput("operation is neither set nor incr");
        if (operation == "set" && board.monthly)
            throw Refusal{409, 4009, "A board that starts again only takes increments"};
        if (score < 0 || score > (operation == "set" ? 1'000'000 : kMaxScore)) throw BadInput("score is out of range");
        const Period period = PeriodAt(board, Now());
        const RequestKey key =
            KeyOf(call, "board:" + std::to_string(board.id) + ":" + std::to_string(period.id),
                  operation + " " + std::to_string(score), period.next > 0 ? period.next : Now() + kKeptSetIdSeconds);
        const ScoreWrite written = Written(store_.WriteBoardScore(board.id, period.id, call.player.id, score,
                                                                  operation == "set", key, kBoardBudget, NowMs()));
        return BoardPlayerJson(call.player, written.score);
    }

    Json BoardUser(Call& call, const httplib::Request&) {
        const BoardPlan& board = FindBoard(Integer(call.body, "leaderboardId"));
        const auto row = store_.BoardScore(board.id, PeriodAt(board, Now()).id, call.player.id);
        return BoardPlayerJson(call.player, row ? row->score : 0);
    }

    /// The best rows of a board with its rivals among them, in their order.
    std::vector<ScoreRow> Ranked(const BoardPlan& board, const Period& period, const std::string& country,
                                 std::vector<ScoreRow> rows) {
        for (Rival& rival : BoardRivals(board, period, settings_.rivals, Now()))
            if (country.empty() || rival.player.country == country)
                rows.push_back({.player = std::move(rival.player), .score = rival.score});
        Rank(rows);
        if (rows.size() > kBoardSize) rows.resize(kBoardSize);
        return rows;
    }

    /// The board, written straight into its answer's body: two hundred rows a read would otherwise be built as
    /// objects, one allocation for each field, only to be written out and freed.
    std::string Board(Call& call, const httplib::Request&) {
        const BoardPlan& board = FindBoard(Integer(call.body, "leaderboardId"));
        const Period period = PeriodAt(board, Now());
        if (!call.board) throw std::logic_error("a board route whose board was not read with its player");
        std::string out;
        out.reserve(256 * (call.board->world.size() + call.board->country.size()) + 256);
        out += "{\"country\":";
        AppendJsonText(out, call.player.country);
        out += ",\"global\":";
        AppendRecords(out, period, Ranked(board, period, "", std::move(call.board->world)));
        out += ",\"local\":";
        AppendRecords(out, period, Ranked(board, period, call.player.country, std::move(call.board->country)));
        out += '}';
        return out;
    }

    /// `{next, records}`, each record as `BoardPlayerJson` writes it (its keys in the same order).
    static void AppendRecords(std::string& out, const Period& period, const std::vector<ScoreRow>& rows) {
        out += "{\"next\":" + std::to_string(period.next) + ",\"records\":[";
        for (size_t i = 0; i < rows.size(); ++i) {
            const PlayerRecord& player = rows[i].player;
            if (i > 0) out += ',';
            out += "{\"badge\":";
            out += std::to_string(player.badge);
            out += ",\"country\":";
            AppendJsonText(out, player.country);
            out += ",\"playerName\":";
            AppendJsonText(out, player.playerName);
            out += ",\"profilePicture\":";
            AppendJsonText(out, player.profilePicture);
            out += ",\"score\":";
            out += std::to_string(rows[i].score);
            out += ",\"serverId\":0,\"socialId\":";
            AppendJsonText(out, player.socialId);
            out += ",\"status\":";
            out += std::to_string(player.status);
            out += '}';
        }
        out += "]}";
    }

    // Tournaments.

    const TournamentPlan& FindTournament(int64_t id) const {
        for (const TournamentPlan& plan : settings_.tournaments)
            if (plan.id == id) return plan;
        throw Refusal{404, 4002, "There is no such tournament"};
    }

    /// The edition that a request names, refused when it is unknown.
    Edition NamedEdition(const Call& call) const {
        const TournamentPlan& plan = FindTournament(Integer(call.body, "tournamentId"));
        auto edition = EditionOf(plan, Integer(call.body, "scheduleID"), Now());
        if (!edition) throw Refusal{404, 4005, "There is no such schedule"};
        return *edition;
    }

    /// The edition that takes scores now, refused with the reason otherwise.
    Edition RunningEdition(const Call& call) const {
        const Edition edition = NamedEdition(call);
        if (edition.state == EditionState::Completed) throw Refusal{409, 4003, "The tournament has ended"};
        if (edition.state == EditionState::Pending) throw Refusal{409, 4005, "The tournament has not started"};
        return edition;
    }

    Json Tournaments(Call&, const httplib::Request&) {
        Json list = Json::array();
        for (const TournamentPlan& plan : settings_.tournaments)
            list.push_back(EditionJson(CurrentEdition(plan, Now())));
        return {{"serverTime", Now()}, {"tournaments", list}};
    }

    Json MyTournaments(Call& call, const httplib::Request&) {
        Json ids = Json::array();
        for (const TournamentPlan& plan : settings_.tournaments) {
            const Edition edition = CurrentEdition(plan, Now());
            if (store_.EntryOf(plan.id, edition.schedule, call.player.id))
                ids.push_back({{"tournamentId", plan.id}, {"scheduleId", edition.schedule}});
        }
        return {{"myTournamentIds", ids}};
    }

    /// Finished editions that the player joined and has not claimed yet, newest first.
    std::vector<Edition> Unclaimed(const PlayerRecord& player) {
        std::vector<Edition> editions;
        for (const auto& [tournament, schedule] : store_.JoinedEditions(player.id, 50)) {
            const TournamentPlan* plan = nullptr;
            for (const TournamentPlan& candidate : settings_.tournaments)
                if (candidate.id == tournament) plan = &candidate;
            if (!plan) continue;
            auto edition = EditionOf(*plan, schedule, Now());
            if (!edition || edition->state != EditionState::Completed) continue;
            auto entry = store_.EntryOf(tournament, schedule, player.id);
            if (entry && !entry->claimed) editions.push_back(*edition);
        }
        return editions;
    }

    Json MyResults(Call& call, const httplib::Request&) {
        Json results = Json::array();
        for (const Edition& edition : Unclaimed(call.player)) results.push_back(EditionJson(edition));
        return {{"myTournamentResults", results}};
    }

    Json InitialConfig(Call& call, const httplib::Request&) {
        Json all = Json::array(), mine = Json::array();
        for (const TournamentPlan& plan : settings_.tournaments) {
            const Edition edition = CurrentEdition(plan, Now());
            const bool joined = store_.EntryOf(plan.id, edition.schedule, call.player.id).has_value();
            const Json item = {{"TournamentData", EditionJson(edition)}, {"HasJoined", joined}};
            all.push_back(item);
            if (joined) mine.push_back(item);
        }
        return {{"tournaments", all}, {"playerTournaments", mine}};
    }

    /// The board of the player's group: its players and the rivals that fill it.
    Json GroupBoard(const Edition& edition, int group) {
        const TournamentPlan& plan = FindTournament(edition.tournament);
        std::vector<ScoreRow> rows = store_.GroupBoard(edition.tournament, edition.schedule, group);
        const int rivals = std::min(settings_.rivals, std::max(0, plan.groupSize - static_cast<int>(rows.size())));
        for (Rival& rival : EditionRivals(edition, group, rivals, Now()))
            rows.push_back({.player = std::move(rival.player), .score = rival.score});
        Rank(rows);
        Json players = Json::array();
        for (const ScoreRow& row : rows) players.push_back(BoardPlayerJson(row.player, row.score));
        return {{"boardPlayers", players}};
    }

    Json TournamentBoard(Call& call, const httplib::Request&) {
        const Edition edition = NamedEdition(call);
        const auto entry = store_.EntryOf(edition.tournament, edition.schedule, call.player.id);
        if (!entry) throw Refusal{409, 4004, "The player has not joined this tournament"};
        return GroupBoard(edition, entry->group);
    }

    Json Join(Call& call, const httplib::Request&) {
        const Edition edition = RunningEdition(call);
        const int segment = static_cast<int>(std::clamp<int64_t>(Integer(call.body, "SegmentId"), 0, 1000));
        const Entry entry = store_.Join(edition.tournament, edition.schedule, call.player.id, segment,
                                        FindTournament(edition.tournament).groupSize, NowMs());
        return GroupBoard(edition, entry.group);
    }

    Json Claim(Call& call, const httplib::Request&) {
        const Edition edition = NamedEdition(call);
        if (edition.state != EditionState::Completed) throw Refusal{409, 4006, "The tournament is still running"};
        if (!store_.EntryOf(edition.tournament, edition.schedule, call.player.id))
            throw Refusal{409, 4004, "The player has not joined this tournament"};
        // The key names the edition, so that an id claims one result only.
        const RequestKey key = KeyOf(call, "claim:" + EditionScope(edition), "claim", Now() + kKeptIdSeconds);
        if (!store_.Claim(edition.tournament, edition.schedule, call.player.id, key))
            throw Refusal{409, 4007, "The result is claimed already"};
        return Json::object();
    }

    /// A joined running edition, refused otherwise.
    Edition ScoringEdition(const Call& call) {
        const Edition edition = RunningEdition(call);
        if (!store_.EntryOf(edition.tournament, edition.schedule, call.player.id))
            throw Refusal{409, 4004, "The player has not joined this tournament"};
        return edition;
    }

    static std::string EditionScope(const Edition& edition) {
        return std::to_string(edition.tournament) + ":" + std::to_string(edition.schedule);
    }

    /// Adds to the player's score in the edition. The one-score and the bulk route share their ids: a score queued
    /// after its first send may go out again in a batch.
    Json AddToEdition(const Call& call, const Edition& edition, int64_t amount) {
        const RequestKey key =
            KeyOf(call, "tournament:" + EditionScope(edition), "add " + std::to_string(amount), edition.end);
        const ScoreWrite written = Written(store_.AddTournamentScore(
            edition.tournament, edition.schedule, call.player.id, amount, key, kTournamentBudget, NowMs()));
        return {{"addedScore", written.added}};
    }

    Json AddScore(Call& call, const httplib::Request&) {
        const int64_t score = Integer(call.body, "score");
        if (score < 0 || score > kMaxScore) throw BadInput("score is out of range");
        return AddToEdition(call, ScoringEdition(call), score);
    }

    Json AddScores(Call& call, const httplib::Request&) {
        const auto scores = call.body.find("PlayerScores");
        if (scores == call.body.end() || !scores->is_array()) throw BadInput("PlayerScores is no list");
        if (scores->size() > kMaxBulk) throw BadInput("PlayerScores is too long");
        std::vector<std::pair<int64_t, int64_t>> dated;
        for (const Json& score : *scores) {
            if (!score.is_object()) throw BadInput("a player score is no object");
            const int64_t points = Integer(score, "Score");
            if (points < 0 || points > kMaxScore) throw BadInput("Score is out of range");
            dated.emplace_back(points, Integer(score, "Date"));
        }
        const Edition edition = ScoringEdition(call);
        // Only scores won while the edition ran count; a score dated later than now is dated now.
        int64_t total = 0;
        for (const auto& [points, date] : dated)
            if (const int64_t when = std::min(date, Now()); when >= edition.start && when < edition.end)
                total += points;
        return AddToEdition(call, edition, total);
    }

    // Teams and the honor wall.

    Json Team(Call& call, const httplib::Request& request) {
        return teams_.Serve(request.path, call.player, call.body);
    }
    Json Honor(Call& call, const httplib::Request& request) {
        return honors_.Serve(request.path.substr(std::string_view(kApi).size()), call.player, call.body);
    }

    Store& store_;
    Settings settings_;
    const std::vector<Route> routes_;
    const std::unordered_map<std::string, size_t> exact_;
    TeamRoutes teams_;
    HonorRoutes honors_;
};

Service::Service(Store& store, Settings settings) : routes_(std::make_unique<Routes>(store, std::move(settings))) {}
Service::~Service() = default;
void Service::Handle(httplib::Request& request, httplib::Response& response) {
    routes_->Handle(request, response);
}
bool Service::OnlyReads(const std::string& method, const std::string& path) const {
    return routes_->OnlyReads(method, path);
}

HttpResponse Service::Answer(const HttpRequest& in, const std::string& peer) {
    httplib::Request request;
    request.method = in.method;
    request.path = in.path;
    request.remote_addr = peer;
    request.body = in.body;
    for (const auto& [name, value] : in.headers) request.headers.emplace(name, value);
    httplib::Response response;
    Handle(request, response);
    HttpResponse out{.status = response.status, .body = std::move(response.body)};
    for (const auto& [name, value] : response.headers) {
        if (name == "Content-Type")
            out.contentType = value;
        else if (name != "Content-Length")
            out.headers.emplace_back(name, value);
    }
    return out;
}

}  // namespace social
