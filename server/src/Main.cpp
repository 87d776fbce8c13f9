// The social backend of the game: players, score boards, tournaments, teams and the honor wall over HTTP, kept in
// SQLite or PostgreSQL.

#include <httplib.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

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
    // The HTTP server holds a thread for each open connection, so this bounds the clients served at once.
    int threads = 256;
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
    app.add_option("--threads", threads, "Connections served at once")->check(CLI::Range(1, 4096));
    CLI11_PARSE(app, argc, argv);

    const char* secret = std::getenv("ALL_ABOARD_GAME_SECRET");
    if (secret == nullptr || *secret == '\0') {
        std::cerr << "social-server: ALL_ABOARD_GAME_SECRET is not set\n";
        return 1;
    }

    // SIGTERM and SIGINT end the server in order; the thread that waits for them is the only one to see them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        std::filesystem::create_directories(data);
        social::Settings settings{.secret = secret, .rivals = rivals};
        if (const auto file = std::filesystem::path(data) / "tournaments.json"; std::filesystem::exists(file))
            settings.tournaments = ReadTournaments(file);
        const auto opened = social::OpenStore(store, data, create);
        const social::StoreReport& found = opened->Report();
        std::cerr << "social-server: " << (found.created ? "made the new store " : "opened the store ") << found.storeId
                  << ": " << found.players << " players, " << found.boardScores << " board scores, " << found.entries
                  << " tournament entries, " << found.requests << " request ids; it is sound\n";
        social::Service service(*opened, std::move(settings));

        httplib::Server server;
        server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        server.set_keep_alive_max_count(1000);
        server.set_tcp_nodelay(true);
        service.Mount(server);
        // Plain http, so only on the loopback address: anything farther goes through a TLS front.
        const int bound =
            port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
        if (bound < 0) {
            std::cerr << "social-server: cannot listen on port " << port << "\n";
            return 1;
        }
        std::thread stopper([&server, &stops] {
            int signal = 0;
            sigwait(&stops, &signal);
            server.stop();
        });
        stopper.detach();
        if (!portFile.empty()) WritePort(portFile, bound);
        std::cerr << "social-server: listening on http://127.0.0.1:" << bound << "\n";
        server.listen_after_bind();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "social-server: " << error.what() << "\n";
        return 1;
    }
}
