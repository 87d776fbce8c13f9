// Loads a social server of its own on the loopback address: many clients post scores and read boards for a while,
// optionally through a kill -9 and a restart of the server, and then every score that the server acknowledged must be
// there, once.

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
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/crypto/Signature.h"

extern char** environ;

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kSecret = "all-aboard-load-secret";
constexpr const char* kApi = "/proxy/api/v1";

/// The server under load, started and restarted on one port and one data folder.
class Server {
public:
    Server(std::string program, std::filesystem::path data) : program_(std::move(program)), data_(std::move(data)) {}
    ~Server() { Kill(); }

    void Start() {
        const auto portFile = data_ / "port";
        std::filesystem::remove(portFile);
        std::vector<std::string> words = {
            program_, "--data", data_.string(), "--port", std::to_string(port_), "--port-file", portFile.string(),
            "--rivals", "0",
            // Every client comes from the loopback address and posts far faster than a player.
            "--player-rate", "0", "--creation-rate", "0"};
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::string secret = std::string("ALL_ABOARD_GAME_SECRET=") + kSecret;
        std::vector<char*> envp = {secret.data(), nullptr};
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
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    int Port() const { return port_; }

private:
    std::string program_;
    std::filesystem::path data_;
    int port_ = 0;
    pid_t pid_ = -1;
};

struct Answer {
    int status = 0;
    Json body;
    std::string token;
};

std::optional<Answer> Post(httplib::Client& client, const std::string& path, const Json& body,
                           const std::string& token) {
    const std::string text = body.dump();
    httplib::Headers headers = {{std::string(platform::kSignatureHeader), platform::SignBody(kSecret, text)}};
    if (!token.empty()) headers.emplace("X-Player-Token", token);
    const auto result = client.Post(path.c_str(), headers, text, "application/json");
    if (!result) return std::nullopt;
    return Answer{result->status, Json::parse(result->body, nullptr, false),
                  result->get_header_value("X-Player-Token")};
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The share of the sorted latencies below which that share of them lies.
double Percentile(const std::vector<double>& sorted, double share) {
    return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, size_t(share * sorted.size()))];
}

/// One client's own account of what the server acknowledged.
struct Tally {
    std::string token;
    int64_t acknowledged = 0;
    /// A score sent whose answer never came: the server may or may not hold it.
    bool pending = false;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Loads a social server of its own with score posts and checks that none is lost or doubled.");
    std::string program = "build/social-server";
    int clients = 200;
    double seconds = 60;
    double killAt = 0;
    app.add_option("--server", program, "The social server to start")->check(CLI::ExistingFile);
    app.add_option("--clients", clients, "Clients posting at once")->check(CLI::Range(1, 1000));
    app.add_option("--seconds", seconds, "How long they post")->check(CLI::Range(1.0, 600.0));
    app.add_option("--kill-at", killAt, "Seconds into the run at which the server is killed and restarted; 0: never");
    int readsPerWrite = 1;
    app.add_option("--reads", readsPerWrite, "Board reads that each client makes after each score it posts")
        ->check(CLI::Range(0, 100));
    CLI11_PARSE(app, argc, argv);

    char pattern[] = "/tmp/social-load-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::filesystem::path data = pattern;
    std::filesystem::create_directories(data / "data");
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::ofstream(data / "data" / "tournaments.json")
        << Json::array({{{"id", 1}, {"anchor", now - 60}, {"period", 86400}, {"group_size", 50}}}).dump();

    Server server(program, data / "data");
    server.Start();
    std::vector<Tally> tallies(clients);
    {
        httplib::Client client("127.0.0.1", server.Port());
        for (int i = 0; i < clients; ++i) {
            const std::string user = "load-" + std::to_string(i);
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

    std::mutex latencyMutex;
    std::vector<double> latencies, readLatencies;
    std::atomic<int64_t> failures = 0, readFailures = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    std::atomic<bool> restarted = killAt <= 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            Tally& tally = tallies[i];
            const std::string user = "load-" + std::to_string(i);
            std::vector<double> mine, mineRead;
            httplib::Client client("127.0.0.1", server.Port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_connection_timeout(2);
            client.set_read_timeout(5);
            int64_t requestId = 0;
            while (Clock::now() < end) {
                // A score keeps its request id until it is acknowledged, so a retry is never counted twice.
                if (!tally.pending) ++requestId;
                tally.pending = true;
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
                    mine.push_back(Milliseconds(Clock::now() - sent));
                    tally.pending = false;
                    ++tally.acknowledged;
                } else {
                    ++failures;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                // The boards that a player looks at: the tournament group and the all-time board, by turns.
                for (int read = 0; read < readsPerWrite && Clock::now() < end; ++read) {
                    const bool group = (requestId + read) % 2 == 0;
                    const auto asked = Clock::now();
                    const auto board =
                        group ? Post(client, std::string(kApi) + "/tournament/get_board",
                                     {{"user_id", user}, {"tournamentId", 1}, {"scheduleID", 1}}, tally.token)
                              : Post(client, std::string(kApi) + "/leaderboard/get_board_ext",
                                     {{"user_id", user}, {"leaderboardId", 4}}, tally.token);
                    if (board && board->status == 200)
                        mineRead.push_back(Milliseconds(Clock::now() - asked));
                    else
                        ++readFailures;
                }
            }
            std::lock_guard lock(latencyMutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
            readLatencies.insert(readLatencies.end(), mineRead.begin(), mineRead.end());
        });
    }
    if (killAt > 0) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(killAt));
        server.Kill();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server.Start();
        restarted = true;
    }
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
        int64_t score = -1;
        if (board && board->status == 200 && self) {
            for (const Json& row : board->body.at("boardPlayers"))
                if (row.at("socialId") == self->body.at("socialId")) score = row.at("score");
        }
        acknowledged += tallies[i].acknowledged;
        stored += std::max<int64_t>(score, 0);
        const int64_t extra = score - tallies[i].acknowledged;
        if (extra < 0) ++lost;
        if (extra > (tallies[i].pending ? 1 : 0)) ++doubled;
        if (extra == 1 && tallies[i].pending) ++inDoubt;
    }
    server.Kill();
    std::filesystem::remove_all(data);

    std::ranges::sort(latencies);
    std::ranges::sort(readLatencies);
    std::cout << Json{{"clients", clients},
                      {"seconds", elapsed},
                      {"killed_and_restarted", killAt > 0 && restarted},
                      {"acknowledged", acknowledged},
                      {"stored", stored},
                      {"per_second", acknowledged / elapsed},
                      {"failed_attempts", failures.load()},
                      {"p50_ms", Percentile(latencies, 0.50)},
                      {"p99_ms", Percentile(latencies, 0.99)},
                      {"max_ms", latencies.empty() ? 0.0 : latencies.back()},
                      {"reads", readLatencies.size()},
                      {"reads_per_second", double(readLatencies.size()) / elapsed},
                      {"failed_reads", readFailures.load()},
                      {"read_p50_ms", Percentile(readLatencies, 0.50)},
                      {"read_p99_ms", Percentile(readLatencies, 0.99)},
                      {"players_missing_scores", lost},
                      {"players_with_doubled_scores", doubled},
                      {"sent_unanswered_but_stored", inDoubt}}
                     .dump(2)
              << "\n";
    const bool sound = lost == 0 && doubled == 0;
    std::cout << (sound ? "1 passed, 0 failed" : "0 passed, 1 failed") << "\n";
    return sound ? 0 : 1;
}
