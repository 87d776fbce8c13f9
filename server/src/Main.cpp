// The social backend of the game: players, score boards, tournaments, teams and the honor wall over HTTP, kept in
// SQLite or PostgreSQL.

#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HttpServer.h"
#include "Log.h"
#include "Routes.h"
#include "SqlStore.h"

namespace {

/// Reads the tournaments of the data folder's "tournaments.json", when there is one.
std::vector<social::TournamentPlan> ReadTournaments(const std::filesystem::path& file) {
    std::ifstream in(file);
    const nlohmann::json list = nlohmann::json::parse(in);
    std::vector<social::TournamentPlan> plans;
    for (const auto& item : list) {
        social::TournamentPlan plan;
        plan.id = item.at("id").get<int>();
        plan.anchor = item.at("anchor").get<int64_t>();
        plan.period = item.at("period").get<int64_t>();
        plan.firstSchedule = item.value("first_schedule", int64_t{1});
        plan.groupSize = item.value("group_size", 50);
        if (plan.period <= 0 || plan.groupSize <= 0) throw std::runtime_error("a period and a group size are positive");
        plans.push_back(plan);
    }
    return plans;
}

/// Writes the port where a starter can wait for it, whole or not at all.
void WritePort(const std::filesystem::path& file, int port) {
    const std::filesystem::path part = file.string() + ".part";
    std::ofstream(part) << port << "\n";
    std::filesystem::rename(part, file);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The game's social backend: players, score boards, tournaments, teams and the honor wall.");
    std::string data;
    int port = 0;
    std::string portFile;
    int rivals = 60;
    social::ServeOptions serving;
    double requestSeconds = 10;
    social::Settings settings;
    std::string store;
    bool create = false;
    app.add_option("--data", data, "The folder that keeps the players and scores")->required();
    app.add_option("--store", store,
                   "A postgresql:// address of the database that keeps them; the data folder's SQLite file if none");
    app.add_flag("--create", create,
                 "Begin an empty store although this folder held one, when its file or database is gone");
    app.add_option("--port", port, "The loopback port to listen on; 0 for any free one")->check(CLI::Range(0, 65535));
    app.add_option("--port-file", portFile, "A file to write the port into once the server listens");
    app.add_option("--rivals", rivals, "Simulated rivals on each board")->check(CLI::Range(0, 1000));
    app.add_option("--threads", serving.workers,
                   "Requests that may write, answered at once (on PostgreSQL, each on a writing connection)")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    app.add_option("--read-threads", serving.readers, "Requests that only read, answered at once beside those")
        ->capture_default_str()
        ->check(CLI::Range(0, 256));
    app.add_option("--connections", serving.maxConnections, "Connections open at once")
        ->capture_default_str()
        ->check(CLI::Range(1, 16384));
    app.add_option("--request-seconds", requestSeconds,
                   "Seconds that a client has to send a whole request, or to take its answer")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 600.0));
    app.add_option("--player-rate", settings.playerRate, "Requests a minute that one player may send; 0: no limit")
        ->capture_default_str()
        ->check(CLI::Range(0, 1'000'000));
    app.add_option("--creation-rate", settings.creationRate,
                   "New players a minute that one address may make; 0: no limit")
        ->capture_default_str()
        ->check(CLI::Range(0, 1'000'000));
    int64_t clockShift = 0;
    app.add_option("--clock-shift", clockShift,
                   "Seconds added to the clock, to try a board's reset or an edition's end");
    CLI11_PARSE(app, argc, argv);

    const char* secret = std::getenv("ALL_ABOARD_GAME_SECRET");
    if (secret == nullptr || *secret == '\0') {
        social::Log("start", "ALL_ABOARD_GAME_SECRET is not set");
        return 1;
    }

    // SIGTERM and SIGINT end the server in order; they are blocked in every thread, and the server waits for them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // A file that may grow no more (a quota, a size limit) fails its write, which is answered and logged as a
    // failure, instead of ending the server.
    signal(SIGXFSZ, SIG_IGN);

    try {
        std::filesystem::create_directories(data);
        settings.secret = secret;
        settings.rivals = rivals;
        serving.requestTime = std::chrono::milliseconds(static_cast<int64_t>(requestSeconds * 1000));
        serving.limits.maxBody = social::kMaxBody;
        if (clockShift != 0) {
            settings.clock = [clockShift] {
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count() +
                       clockShift;
            };
        }
        if (const auto file = std::filesystem::path(data) / "tournaments.json"; std::filesystem::exists(file))
            settings.tournaments = ReadTournaments(file);
        // Every request reads its player, so each worker of either kind has a reading connection of its own; each
        // writing worker has a writing connection, so that the writes that a server runs at once, and the cores that
        // they take in the database, are bounded by its workers.
        const auto opened = social::OpenStore(store, data, create, serving.workers + serving.readers, serving.workers);
        const auto holds = [](const social::StoreReport& found) {
            return std::to_string(found.players) + " players, " + std::to_string(found.boardScores) +
                   " board scores, " + std::to_string(found.entries) + " tournament entries, " +
                   std::to_string(found.requests) + " request ids; it is sound";
        };
        const social::StoreReport& opening = opened->Report();
        social::Log("start",
                    std::string(opening.created ? "made the new store " : "opened the store ") + opening.storeId +
                        ": " +
                        (opened->CheckPending() ? "it is large, and is checked beside serving" : holds(opening)));
        social::Service service(*opened, std::move(settings));

        serving.onlyReads = [&service](const social::HttpRequest& request) {
            return service.OnlyReads(request.method, request.path);
        };
        social::HttpServer server([&service](const social::HttpRequest& request,
                                             const std::string& peer) { return service.Answer(request, peer); },
                                  serving);
        // Plain http, so only on the loopback address: anything farther goes through a TLS front.
        const int bound = server.Listen(port);
        if (bound < 0) {
            social::Log("start", "cannot listen on port " + std::to_string(port));
            return 1;
        }
        if (!portFile.empty()) WritePort(portFile, bound);
        social::Log("start", "listening on http://127.0.0.1:" + std::to_string(bound));
        // A damaged store found while serving stops the server as a signal would, and it ends as failed.
        static std::atomic<bool> damaged = false;
        if (opened->CheckPending())
            opened->CheckBeside([holds](const std::string& problems, const social::StoreReport& found) {
                if (problems.empty())
                    return social::Log("start", "checked the store " + found.storeId + ": " + holds(found));
                damaged = true;
                social::Log("failure", problems + "\nstopping");
                kill(getpid(), SIGTERM);
            });
        server.Run(stops);
        social::Log("stop", "stopped");
        return damaged ? 1 : 0;
    } catch (const std::exception& error) {
        social::Log("failure", error.what());
        return 1;
    }
}
