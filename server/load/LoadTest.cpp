// Loads social servers of its own on the loopback address: many clients post scores and read boards for a while,
// optionally through a kill -9 and a restart of a server, and then every score that a server acknowledged must be
// there, once. Two servers share one PostgreSQL database, and each client sends its requests to them in turn.

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "PostgresStore.h"
#include "SqlStore.h"
#include "SqliteStore.h"
#include "platform/crypto/Signature.h"

// A run goes through fixed stages: the store is filled before the first server opens it, the
// servers are spawned as child processes, the clients are registered one by one, and then one
// thread per client posts until the time is up while the main thread may kill and restart a
// server. Each thread has a Tally and connections of its own; the latencies and failure counts are
// shared, behind a mutex or as atomics. Once the threads are joined, the main thread reads each
// client's score back from the first server and compares it with the tally. That comparison alone
// decides the verdict.
extern char** environ;

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Start puts this in the child's environment and Post signs with it, so both sides hold the same
// key.
constexpr const char* kSecret = "all-aboard-load-secret";
constexpr const char* kApi = "/proxy/api/v1";

/// A server under load, started and restarted on one port and one data folder.
class Server {
public:
    // Nothing is started here. An empty store, a thread count of 0 and a negative read-thread
    // count each mean that the option is left off the command line; a read-thread count of 0 is
    // passed on.
    Server(std::string program, std::filesystem::path data, std::string store, int threads, int readThreads)
        : program_(std::move(program)),
          data_(std::move(data)),
          store_(std::move(store)),
          threads_(threads),
          readThreads_(readThreads) {}
    ~Server() { Kill(); }

    // The first call passes port 0, so that the system picks a free one, and learns the choice
    // from the port file. A restart passes that same port again, so clients made for the old
    // process reach the new one.
    void Start() {
        const auto portFile = data_ / "port";
        // A file left by the killed process would end the wait below at once, before the new
        // process listens.
        std::filesystem::remove(portFile);
        std::vector<std::string> words = {
            program_, "--data", data_.string(), "--port", std::to_string(port_), "--port-file", portFile.string(),
            "--rivals", "0",
            // Every client comes from the loopback address and posts far faster than a player.
            "--player-rate", "0", "--creation-rate", "0"};
        if (!store_.empty()) words.insert(words.end(), {"--store", store_});
        if (threads_ > 0) words.insert(words.end(), {"--threads", std::to_string(threads_)});
        if (readThreads_ >= 0) words.insert(words.end(), {"--read-threads", std::to_string(readThreads_)});
        // These pointers lead into the strings of `words`, so every option must be in place before
        // they are taken: a later insertion could move the strings.
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::string secret = std::string("ALL_ABOARD_GAME_SECRET=") + kSecret;
        // The child sees this one variable and nothing of the caller's environment.
        std::vector<char*> envp = {secret.data(), nullptr};
        // The program's path is used as given, with no search through PATH. An error comes back as
        // the return value, not through errno.
        if (posix_spawn(&pid_, program_.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            throw std::runtime_error("cannot start " + program_);
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(portFile)) {
            if (Clock::now() > deadline) throw std::runtime_error("the server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream(portFile) >> port_;
    }

    void Kill() {
        // The guard matters beyond a needless call: kill() with -1 signals every process the user
        // may signal, and with 0 the whole process group. It also makes a second Kill, such as the
        // destructor's after an explicit one, do nothing.
        if (pid_ <= 0) return;
        // SIGKILL cannot be caught, so the server has no chance to finish or flush anything: what
        // it acknowledged must already be in the store.
        kill(pid_, SIGKILL);
        // Waiting reaps the child, so it is truly gone, and its listening socket with it, before
        // Start asks for the same port again.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    int Port() const { return port_; }

private:
    std::string program_;
    std::filesystem::path data_;
    std::string store_;
    int threads_ = 0;
    int readThreads_ = -1;
    int port_ = 0;
    pid_t pid_ = -1;
};

struct Answer {
    int status = 0;
    Json body;
    std::string token;
};

// Gives nothing when no HTTP answer came, in which case the server may or may not have handled the
// request. An answer with an error status is still an Answer, so callers check the status too.
std::optional<Answer> Post(httplib::Client& client, const std::string& path, const Json& body,
                           const std::string& token) {
    // The body is serialized once, so that the signature covers the very bytes that are sent.
    const std::string text = body.dump();
    httplib::Headers headers = {{std::string(platform::kSignatureHeader), platform::SignRequest(kSecret, path, text)}};
    if (!token.empty()) headers.emplace("X-Player-Token", token);
    const auto result = client.Post(path.c_str(), headers, text, "application/json");
    if (!result) return std::nullopt;
    // With exceptions turned off, a body that is not JSON becomes a discarded value. A throw here
    // would escape a client's thread and end the whole program.
    return Answer{result->status, Json::parse(result->body, nullptr, false),
                  result->get_header_value("X-Player-Token")};
}

/// Latencies in milliseconds, and what they say.
struct Latencies {
    std::vector<double> all;

    // Sorts the samples in place, which both the percentiles and the maximum rely on. A percentile
    // is the sample at share times count, cut to a whole index: of 4 samples, p50 is index 2 and
    // p99 is 3.96 cut to 3, the last. Without samples all figures are 0.
    Json Summary(double seconds) {
        std::ranges::sort(all);
        const auto at = [&](double share) {
            return all.empty() ? 0.0 : all[std::min(all.size() - 1, size_t(share * all.size()))];
        };
        return {{"count", all.size()},
                {"per_second", all.size() / seconds},
                {"p50_ms", at(0.50)},
                {"p99_ms", at(0.99)},
                {"max_ms", all.empty() ? 0.0 : all.back()}};
    }
};

/// Players that were there before the run, each with a score on the all-time board, spread over a dozen countries;
/// written straight into the store before any server starts.
void AddPlayers(const std::string& store, const std::filesystem::path& data, int count) {
    static constexpr const char* kCountries[] = {"US", "GB", "DE", "FR", "BR", "TR",
                                                 "JP", "KR", "ES", "IT", "MX", "IN"};
    const auto opened = social::OpenStore(store, data, true);
    // The writers draw their numbers from this one counter, so each player is made by exactly one
    // thread, however unevenly they progress. Each thread stops at its first number that is not
    // below count.
    std::atomic<int> next = 0;
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t)
        writers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                const auto player = opened->CreatePlayer({.userId = "resident-" + std::to_string(i),
                                                          .socialId = "resident" + std::to_string(i),
                                                          .country = kCountries[i % std::size(kCountries)]},
                                                         "resident-token-" + std::to_string(i));
                // Board 4 is the one that the clients read during the run. The scores repeat every
                // 5000 players, so player 12345 gets 2345 and many players share a score.
                if (player)
                    opened->WriteBoardScore(4, 0, player->id, i % 5000, true, {}, {.most = 5000}, 1'000'000 + i);
            }
        });
    for (auto& writer : writers) writer.join();
}

/// Request ids that other players' scores left in the store, all still running, as a month of writes leaves them:
/// written straight into the store, in one statement, before any server starts.
void AddRequestIds(const std::string& store, const std::filesystem::path& data, int64_t count) {
    // Opened for its effect on the store alone: the result is not kept, and the insert uses a
    // connection of its own.
    social::OpenStore(store, data, true);
    const auto db =
        (store.empty() ? social::SqliteDatabase(data / "social.db") : social::PostgresDatabase(store)).connect();
    db->Begin();
    // The recursion yields row 1 before it compares with the count, so the count must be at least
    // 1, which the caller checks. The rows are spread over 100,000 player ids: row 250,000 goes to
    // player 10,050,000 with request id 250,000 and, by integer division, score 2.
    db->Run(
          "INSERT INTO request_ids (player_id, scope, request_id, body, score, added, expires_at) WITH RECURSIVE "
          "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) SELECT 10000000 + i % 100000, "
          "'tournament:1:1', i, 'add 1', i / 100000, 1, 4000000000 FROM n",
          {count})
        ->Next();
    db->Execute("COMMIT");
    // Refreshes the planner's statistics, so that PostgreSQL does not plan its queries as if the
    // table were still as small as before the insert.
    if (!store.empty()) db->Execute("ANALYZE");
}

/// One client's own account of what the server acknowledged.
struct Tally {
    std::string token;
    // Each tournament post adds one point, so this count is also the score that the board must
    // show. Only the client's own thread changes it during the run, and the main thread reads it
    // after the join, so it needs no lock.
    int64_t acknowledged = 0;
    /// A score sent whose answer never came: the server may or may not hold it.
    bool pending = false;
};

}  // namespace

int Load(int argc, char** argv);

int main(int argc, char** argv) {
    // Whatever fails, the servers that were started end with the run.
    try {
        // An exception caught below has first unwound Load, and with it the servers it held, whose
        // destructors kill their processes.
        return Load(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "social-load: " << error.what() << "\n";
        return 1;
    }
}

int Load(int argc, char** argv) {
    CLI::App app("Loads a social server of its own with score posts and checks that none is lost or doubled.");
    std::string program = "build/social-server";
    int clients = 200;
    double seconds = 60;
    double killAt = 0;
    int killed = 0;
    std::string store;
    int servers = 1;
    int players = 0;
    double reads = 0.2;
    int64_t requestIds = 0;
    // This 0 and the -1 below stand for an option that was not given. The range checks apply to
    // values from the command line only, so --threads 0 is refused although 0 is the default.
    int workers = 0;
    int readWorkers = -1;
    app.add_option("--server", program, "The social server to start")->check(CLI::ExistingFile);
    app.add_option("--clients", clients, "Clients posting at once")->check(CLI::Range(1, 1000));
    app.add_option("--seconds", seconds, "How long they post")->check(CLI::Range(1.0, 600.0));
    app.add_option("--kill-at", killAt, "Seconds into the run at which a server is killed and restarted; 0: never");
    app.add_option("--kill", killed, "Which server is killed, from 0")->check(CLI::Range(0, 7));
    app.add_option("--store", store, "A postgresql:// address of an empty database for the servers; SQLite if none");
    app.add_option("--servers", servers, "Servers on the one store, which each client asks in turn")
        ->check(CLI::Range(1, 8));
    app.add_option("--players", players, "Players with a score on the all-time board before the run")
        ->check(CLI::Range(0, 10'000'000));
    app.add_option("--request-ids", requestIds, "Running request ids of other players in the store before the run")
        ->check(CLI::Range(int64_t{0}, int64_t{100'000'000}));
    app.add_option("--reads", reads, "The share of requests that read the all-time board")->check(CLI::Range(0.0, 1.0));
    app.add_option("--threads", workers,
                   "Requests that may write that each server answers at once; its own default if none")
        ->check(CLI::Range(1, 256));
    app.add_option("--read-threads", readWorkers, "Requests that only read that each server answers at once")
        ->check(CLI::Range(0, 256));
    // The macro itself returns from Load with CLI11's exit code on a bad option or on --help.
    CLI11_PARSE(app, argc, argv);
    // Each server has its own data folder, and the SQLite file lies in it, so several servers
    // would split one client's scores among separate databases.
    if (servers > 1 && store.empty()) {
        std::cerr << "social-load: servers share a store only in PostgreSQL: give --store\n";
        return 2;
    }
    // A number past the last server means the last one: --kill 5 with two servers kills server 1.
    killed = std::min(killed, servers - 1);

    // mkdtemp writes the folder's name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/social-load-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::filesystem::path data = pattern;
    // Read once, so that all servers get the same anchor for the tournament. The anchor lies a
    // minute back, so that the tournament has already begun.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::vector<std::unique_ptr<Server>> running;
    for (int i = 0; i < servers; ++i) {
        const auto folder = data / ("data-" + std::to_string(i));
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is whole before
        // the server starts.
        std::ofstream(folder / "tournaments.json")
            << Json::array({{{"id", 1}, {"anchor", now - 60}, {"period", 86400}, {"group_size", 50}}}).dump();
        // Only the first round fills the store: further servers share it, and by then the first
        // one is already running on it.
        if (i == 0 && players > 0) {
            const auto started = Clock::now();
            AddPlayers(store, folder, players);
            std::cerr << "social-load: " << players << " players in "
                      << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
        }
        if (i == 0 && requestIds > 0) {
            const auto started = Clock::now();
            AddRequestIds(store, folder, requestIds);
            std::cerr << "social-load: " << requestIds << " request ids in "
                      << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
        }
        // Held by pointer because Server has a destructor but no move: a growing vector of plain
        // servers would copy them and destroy the old ones, killing their processes. It is stored
        // before Start, so that a start that fails halfway still ends with a Kill.
        running.push_back(std::make_unique<Server>(program, folder, store, workers, readWorkers));
        running.back()->Start();
    }
    Server& server = *running.front();
    std::vector<Tally> tallies(clients);
    {
        httplib::Client client("127.0.0.1", server.Port());
        for (int i = 0; i < clients; ++i) {
            const std::string user = "load-" + std::to_string(i);
            // Without a token no token header is sent; the one in the answer's header goes with
            // every later request of this client.
            auto answer = Post(client, std::string(kApi) + "/player", {{"user_id", user}}, "");
            if (!answer || answer->token.empty()) throw std::runtime_error("cannot register " + user);
            tallies[i].token = answer->token;
            Post(client, std::string(kApi) + "/tournament/join",
                 {{"user_id", user}, {"tournamentId", 1}, {"scheduleID", 1}}, tallies[i].token);
            // A level reached on the all-time board, so that its reads rank players.
            Post(client, std::string(kApi) + "/leaderboard/4/score",
                 {{"user_id", user}, {"score", i}, {"operation", "set"}, {"requestId", 1}}, tallies[i].token);
        }
    }

    // Guards both latency lists and failedBy. Threads collect their timings locally and merge them
    // once at their end, so that successful requests do not wait for each other here.
    std::mutex latencyMutex;
    Latencies writeLatencies, readLatencies;
    std::atomic<int64_t> failures = 0, readFailures = 0;
    // Failed requests by their status, 0 for no answer.
    std::map<int, int64_t> failedBy;
    // Takes the mutex itself, so it must not be called by a thread that already holds it.
    const auto failed = [&](const std::optional<Answer>& answer) {
        std::lock_guard lock(latencyMutex);
        ++failedBy[answer ? answer->status : 0];
    };
    // Each client's connections are opened one after another before the run, as players come one by one: the
    // server's short queue of connections that it has not yet taken would drop most of 200 that come at once.
    std::vector<std::vector<std::unique_ptr<httplib::Client>>> connectionsOf(clients);
    for (auto& connections : connectionsOf)
        for (const auto& each : running) {
            auto& client = *connections.emplace_back(std::make_unique<httplib::Client>("127.0.0.1", each->Port()));
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_connection_timeout(2);
            client.set_read_timeout(5);
            // The client connects only when it first sends something, so this request is what
            // opens the connection; its answer does not matter.
            client.Get("/");
        }
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    std::atomic<bool> restarted = killAt <= 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        // The index is captured by value, as the loop goes on changing it. The rest is captured by
        // reference and must outlive the threads, which the join below ensures.
        threads.emplace_back([&, i] {
            Tally& tally = tallies[i];
            const std::string user = "load-" + std::to_string(i);
            std::vector<double> writes, boardReads;
            auto& connections = connectionsOf[i];
            int64_t requestId = 0;
            // Starting at the client's own number spreads the clients over the servers: with two,
            // even clients begin at the first and odd ones at the second.
            uint64_t turn = i;
            // The seed must not be 0, or the shifts below would yield 0 forever. An odd factor
            // times a number from 1 to 1000 never wraps to 0. The seeds are the same in each run.
            uint64_t draw = 0x9E3779B97F4A7C15ull * (i + 1);
            while (Clock::now() < end) {
                // The turn also advances on a retry, so with several servers a score whose answer
                // was lost is sent again to a different one, which must recognize the request id
                // from the shared store.
                httplib::Client& client = *connections[turn++ % connections.size()];
                draw ^= draw << 13, draw ^= draw >> 7, draw ^= draw << 17;
                // With a share of 0.2, draws whose remainder is below 2000 become reads, about one
                // in five. An unacknowledged score goes first: no board is read until it is
                // settled.
                if (!tally.pending && double(draw % 10000) < reads * 10000) {
                    const auto sent = Clock::now();
                    const auto answer = Post(client, std::string(kApi) + "/leaderboard/get_board_ext",
                                             {{"user_id", user}, {"leaderboardId", 4}}, tally.token);
                    if (answer && answer->status == 200)
                        boardReads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                    else
                        ++readFailures, failed(answer);
                    continue;
                }
                // A score keeps its request id until it is acknowledged, so a retry is never counted twice.
                if (!tally.pending) ++requestId;
                // Set before sending, so that if the run ends on a failed attempt the final check
                // knows that one more point may be stored.
                tally.pending = true;
                // The clock starts anew at each attempt, so the latency of a retried score leaves
                // out the failed tries before it.
                const auto sent = Clock::now();
                const auto answer = Post(client, std::string(kApi) + "/tournament/score",
                                         {{"user_id", user},
                                          {"tournamentId", 1},
                                          {"scheduleID", 1},
                                          {"score", 1},
                                          {"Online", true},
                                          {"requestId", requestId}},
                                         tally.token);
                if (answer && answer->status == 200) {
                    writes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                    tally.pending = false;
                    ++tally.acknowledged;
                } else {
                    ++failures;
                    failed(answer);
                    // A killed server refuses connections at once, and without this pause the
                    // clients would spin on it.
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            std::lock_guard lock(latencyMutex);
            writeLatencies.all.insert(writeLatencies.all.end(), writes.begin(), writes.end());
            readLatencies.all.insert(readLatencies.all.end(), boardReads.begin(), boardReads.end());
        });
    }
    if (killAt > 0) {
        // The clients keep posting meanwhile. Half a second without the server makes their
        // requests fail, and they then retry with the same request ids.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(killAt));
        running[killed]->Kill();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        running[killed]->Start();
        restarted = true;
    }
    // From here on the main thread alone touches the tallies and latencies, so it reads them
    // without the lock.
    for (auto& thread : threads) thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    // Every acknowledged score is there, and none twice.
    httplib::Client client("127.0.0.1", server.Port());
    int64_t acknowledged = 0, stored = 0, lost = 0, doubled = 0, inDoubt = 0;
    for (int i = 0; i < clients; ++i) {
        const auto board =
            Post(client, std::string(kApi) + "/tournament/get_board",
                 {{"user_id", "load-" + std::to_string(i)}, {"tournamentId", 1}, {"scheduleID", 1}}, tallies[i].token);
        const auto self = Post(client, std::string(kApi) + "/player", Json::object(), tallies[i].token);
        // Stays -1 if a request failed or the player has no row. The difference below is then
        // negative even with nothing acknowledged, so the player counts as missing scores.
        int64_t score = -1;
        if (board && board->status == 200 && self) {
            for (const Json& row : board->body.at("boardPlayers"))
                if (row.at("socialId") == self->body.at("socialId")) score = row.at("score");
        }
        acknowledged += tallies[i].acknowledged;
        stored += std::max<int64_t>(score, 0);
        // With 40 acknowledged, a stored 39 is a loss. A stored 41 is in doubt if a score was
        // pending and doubled if none was; 42 is doubled either way.
        const int64_t extra = score - tallies[i].acknowledged;
        if (extra < 0) ++lost;
        if (extra > (tallies[i].pending ? 1 : 0)) ++doubled;
        if (extra == 1 && tallies[i].pending) ++inDoubt;
    }
    // The servers must be gone before their folders are removed, or they could still write there.
    for (auto& each : running) each->Kill();
    std::filesystem::remove_all(data);

    std::cout << Json{{"store", store.empty() ? "sqlite" : "postgresql"},
                      {"servers", servers},
                      {"threads", workers},
                      {"read_threads", readWorkers},
                      {"clients", clients},
                      {"players_before", players},
                      {"request_ids_before", requestIds},
                      {"seconds", elapsed},
                      {"killed_and_restarted", killAt > 0 && restarted ? killed : -1},
                      {"acknowledged", acknowledged},
                      {"stored", stored},
                      {"writes", writeLatencies.Summary(elapsed)},
                      {"board_reads", readLatencies.Summary(elapsed)},
                      {"failed_writes", failures.load()},
                      {"failed_reads", readFailures.load()},
                      {"failed_by_status",
                       [&] {
                           Json by = Json::object();
                           // JSON keys are text, so the statuses are turned into strings.
                           for (const auto& [status, count] : failedBy) by[std::to_string(status)] = count;
                           return by;
                       }()},
                      {"players_missing_scores", lost},
                      {"players_with_doubled_scores", doubled},
                      {"sent_unanswered_but_stored", inDoubt}}
                     .dump(2)
              << "\n";
    // Failed requests and scores in doubt do not count against the run, since a kill is expected
    // to cause them.
    const bool sound = lost == 0 && doubled == 0;
    std::cout << (sound ? "1 passed, 0 failed" : "0 passed, 1 failed") << "\n";
    return sound ? 0 : 1;
}
