#include "Proof.h"

#include "devtools/levels/Rules.h"

#include <cstdio>
#include <mutex>

namespace levels {
namespace {

constexpr int kMainLevels = 800;

std::string Quoted(const std::filesystem::path& path) {
    std::string text = "'";
    for (const char c : path.string()) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::vector<Json> RunDriver(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start the driver");
    std::string output;
    std::array<char, 4096> buffer;
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), read);
    pclose(pipe);
    std::vector<Json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::Parse(line));
    return answers;
}

constexpr int kBoosters = 4;

bool Stands(const Json& board, Vec2Int at) {
    return std::ranges::any_of(board["cells"].AsArray(), [&](const Json& cell) {
        return cell["x"].AsInt() == at.x && cell["y"].AsInt() == at.y;
    });
}

/// What is wrong with one replay of those taps, empty when it won as it should, and the board as the level started.
struct Replayed {
    std::string failure;
    Json start;
};

Replayed Replay(const ProofCase& replay, const std::vector<Vec2Int>& taps, const ProofOptions& options) {
    const LevelPlan& plan = *replay.plan;
    const bool withPowerUps = !replay.powerUps.empty();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         fmt::format("levels-proof-{}-{}-{}-{}-{}", getpid(), plan.id, options.fps,
                                                     withPowerUps ? replay.powerUps.front() : -1, replay.seed);
    std::filesystem::create_directories(folder);
    std::string script = "start";
    for (const int id : replay.powerUps) script += fmt::format(" {}", id);
    script += "\nsettle\nboard\n";
    for (const Vec2Int at : taps) script += fmt::format("tap-cell {} {}\nsettle\nboard\n", at.x, at.y);
    WriteText(folder / "script", script);

    // Past the main order the player meets the new levels one by one.
    const std::string progress = plan.level <= kMainLevels ? fmt::format("--set LEVEL={}", plan.level)
                                                           : fmt::format("--set LEVEL={} --set ENDGAME_LEVEL={}",
                                                                         kMainLevels + 1, plan.level - kMainLevels - 1);
    std::string command =
        fmt::format("{} --data {} {} --fps {}", Quoted(options.drive), Quoted(folder / "data"), progress, options.fps);
    if (withPowerUps) command += fmt::format(" --seed {}", replay.seed);
    // A player who reaches the level has answered the boosters' introductions, which would otherwise hold the taps.
    for (int booster = 0; booster < kBoosters; ++booster)
        command += fmt::format(" --set TUTORIAL_BOOSTER_{}=1", booster);
    if (options.levels) command += " --levels " + Quoted(*options.levels);
    command += fmt::format(" < {} 2>/dev/null", Quoted(folder / "script"));

    std::vector<Json> answers;
    try {
        answers = RunDriver(command);
    } catch (const std::exception& error) {
        std::filesystem::remove_all(folder);
        return {error.what(), {}};
    }
    std::filesystem::remove_all(folder);

    const size_t expected = 3 + 3 * taps.size();
    if (answers.size() != expected)
        return {fmt::format("the driver answered {} of {} commands", answers.size(), expected), {}};
    for (const Json& answer : answers) {
        if (!answer["ok"].AsBool()) return {answer["error"].AsString(), {}};
    }
    const Json& first = answers[2];
    if (first["id"].AsInt() != plan.id)
        return {fmt::format("level {} opened the file {}", plan.level, first["id"].AsInt()), first};
    int unsent = UnsentCount(first);
    for (size_t tap = 0; tap < taps.size(); ++tap) {
        const Json& before = answers[2 + 3 * tap];
        const Json& board = answers[5 + 3 * tap];
        const std::string& state = board["state"].AsString();
        const int now = UnsentCount(board);
        const Vec2Int at = taps[tap];
        const bool wasTaken = withPowerUps && !Stands(before, at);
        if (withPowerUps && before["state"].AsString() == "won") break;
        if (now >= unsent && state == "playing" && !wasTaken) {
            return {fmt::format("tap {} at ({}, {}) sent nobody", tap + 1, at.x, at.y), first};
        }
        if (state == "lost") return {fmt::format("lost after tap {} at ({}, {})", tap + 1, at.x, at.y), first};
        if (state == "won" && tap + 1 < taps.size() && !withPowerUps) {
            return {fmt::format("won early, after tap {}", tap + 1), first};
        }
        unsent = now;
    }
    const std::string& end = answers.back()["state"].AsString();
    return {end == "won" ? "" : fmt::format("the level ended {}", end), first};
}

/// The board as the colour removal has left it at the start: without the bus that it took and the passengers that it
/// took from the queues, and with those that it took from the grid taken away as the game does, which opens what they
/// held shut and loosens their chained neighbours. The board's answer names the buses that are left, who stands where
/// and what each queue still holds.
Game AfterColourRemoval(LevelConfig level, const Json& board, int benchPlaces) {
    const Json::Array& buses = board["buses"].AsArray();
    std::vector<BusConfig>& configs = level.busConfigs;
    if (buses.size() >= configs.size()) return Game(level, benchPlaces);
    size_t taken = 0;
    while (taken < buses.size() && int(configs[taken].color) == buses[taken]["color"].AsInt()) ++taken;
    const ColorEnum color = configs[taken].color;
    configs.erase(configs.begin() + std::ptrdiff_t(taken));

    std::set<std::pair<int, int>> standing;
    for (const Json& cell : board["cells"].AsArray()) standing.emplace(cell["x"].AsInt(), cell["y"].AsInt());
    const auto stands = [&](Vec2Int at) { return standing.contains({at.x, at.y}); };
    // A belt takes a step once the removal has taken someone from the grid, and the board answers after it: who stood
    // on a belt's cell then stands on the next one.
    std::map<std::pair<int, int>, Vec2Int> onBelt;
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) {
            const std::vector<Vec2Int>& belt = level.GetCellConfig(x, y)->ConveyorObstacleData.Cells;
            for (size_t i = 0; i < belt.size(); ++i) onBelt[{belt[i].x, belt[i].y}] = belt[(i + 1) % belt.size()];
        }
    }
    const auto dropFirstOfColour = [&](std::vector<PassengerConfig>& queue, int count) {
        for (auto record = queue.begin(); count > 0 && record != queue.end();) {
            if (record->color == color && !record->isReserved) {
                record = queue.erase(record);
                --count;
            } else {
                ++record;
            }
        }
    };
    // The tunnels as the game makes them, column by column, and then the glass tunnels.
    std::vector<Vec2Int> queues, tubes, takenCells;
    for (int x = 0; x < level.gridX; ++x) {
        for (int y = 0; y < level.gridY; ++y) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            if (cell.IsCellDisabled()) continue;
            if (cell.IsTunnel()) {
                queues.push_back({x, y});
            } else if (cell.IsGlassTunnel()) {
                tubes.push_back({x, y});
            } else if (!cell.IsStanchion() && cell.HasPassengers() && cell.passengers.front().color == color &&
                       !onBelt.contains({x, y}) && !stands({x, y})) {
                takenCells.push_back({x, y});
            }
        }
    }
    const size_t tunnels = queues.size();
    std::ranges::copy(tubes, std::back_inserter(queues));
    const Json::Array& queued = board["queued"].AsArray();
    for (size_t i = 0; i < queues.size() && i < queued.size(); ++i) {
        CellConfig& cell = *level.GetCellConfig(queues[i].x, queues[i].y);
        const int length = i < tunnels ? 1 : cell.glassTunnelLength;
        const Vec2Int front = queues[i] + GridStep(cell.cellOrientation) * length;
        const CellConfig* frontCell = level.GetCellConfig(front.x, front.y);
        const bool putOut = frontCell && !frontCell->HasPassengers() && stands(front);
        const int present = int(queued[i].AsArray().size()) + (putOut ? 1 : 0);
        dropFirstOfColour(cell.passengers, int(cell.passengers.size()) - present);
    }
    for (const auto& [at, next] : onBelt) {
        const CellConfig& cell = *level.GetCellConfig(at.first, at.second);
        if (cell.HasPassengers() && cell.passengers.front().color == color && !stands(next))
            takenCells.push_back({at.first, at.second});
    }
    Game game(level, benchPlaces);
    game.TakeAway(takenCells);
    return game;
}

/// The level file as the mechanic removal has left it at the start: each passenger on the grid whom the board now
/// shows as plain has lost its kind, and each reserved one among them has given up a reserved seat of its colour, the
/// first that the buses still hold. A key or a plank is handed over at once, which the file cannot say, so such a
/// board is left as the file has it.
LevelConfig AfterMechanicRemoval(LevelConfig level, const Json& board) {
    std::map<std::pair<int, int>, std::string> kinds;
    for (const Json& cell : board["cells"].AsArray()) {
        kinds.emplace(std::pair{cell["x"].AsInt(), cell["y"].AsInt()}, cell["kind"].AsString());
    }
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) {
            CellConfig& cell = *level.GetCellConfig(x, y);
            const auto kind = kinds.find({x, y});
            if (cell.IsTunnel() || cell.IsGlassTunnel() || cell.IsStanchion() || !cell.HasPassengers() ||
                kind == kinds.end() || kind->second != "Normal") {
                continue;
            }
            PassengerConfig& passenger = cell.passengers.front();
            if (passenger.HasKey() || passenger.HasWoodKey()) continue;
            if (passenger.isReserved) {
                const auto seat = std::ranges::find_if(level.busConfigs, [&](const BusConfig& bus) {
                    return bus.color == passenger.color && bus.reservedCount > 0;
                });
                if (seat != level.busConfigs.end()) --seat->reservedCount;
            }
            passenger.ResetUniqueAttributes();
            passenger.spreadingTimer = 0;
            passenger.connectionDirections.clear();
        }
    }
    return level;
}

/// What is wrong with the proof of one case; empty when it won. A solution that a removal has spoiled is searched
/// again on the board that the removal left, by the simple player and then depth first, and the win found
/// must then win in the game.
std::string ReplayOne(const ProofCase& replay, const ProofOptions& options) {
    const Replayed first = Replay(replay, replay.solution->taps, options);
    const bool removesColour = replay.powerUps == std::vector<int>{kRemoveColor};
    const bool removesMechanic = replay.powerUps == std::vector<int>{kRemoveMechanic};
    if (first.failure.empty() || !(removesColour || removesMechanic) || !replay.level || !first.start.IsObject())
        return first.failure;
    const int bench = replay.plan->bench;
    const Game left = removesColour ? AfterColourRemoval(*replay.level, first.start, bench)
                                    : Game(AfterMechanicRemoval(*replay.level, first.start), bench);
    std::optional<std::vector<Vec2Int>> taps = FindWinningTaps(left);
    if (!taps) {
        const Search search = SearchWinningTaps(left);
        if (search.isExhausted) return first.failure + ", and the board that the removal left has no win";
        if (!search.taps) {
            return fmt::format("{}, and no win is found on the board that the removal left within {} boards",
                               first.failure, search.boards);
        }
        taps = search.taps;
    }
    const Replayed again = Replay(replay, *taps, options);
    return again.failure.empty() ? ""
                                 : fmt::format("{}, and the win found on the board that the removal left: {}",
                                               first.failure, again.failure);
}

}  // namespace

int UnsentCount(const Json& board) {
    int unsent = 0;
    if (board["buses"].IsArray()) {
        for (const Json& bus : board["buses"].AsArray()) unsent += bus["seats"].AsInt() - bus["taken"].AsInt();
    }
    if (board["bench"].IsArray()) {
        for (const Json& place : board["bench"].AsArray()) unsent -= place.IsNull() ? 0 : 1;
    }
    return unsent;
}

std::vector<ProofCase> PowerUpCases(const LevelPlan& plan, const Solution& solution, const LevelConfig& level) {
    std::vector<ProofCase> cases;
    const auto add = [&](int id, int seeds) {
        if (level.IsWithheld(id)) return;
        for (int seed = 1; seed <= seeds; ++seed) cases.push_back({&plan, &solution, &level, {id}, uint64_t(seed)});
    };
    add(kRemoveColor, kColourRemovalSeeds);
    if (!level.obstacles.empty()) add(kRemoveMechanic, kMechanicRemovalSeeds);
    add(kExtraSlot, 1);
    if (level.levelTime > 0) add(kExtraTime, 1);
    return cases;
}

std::vector<std::string> Prove(const std::vector<ProofCase>& cases, const ProofOptions& options,
                               const std::function<void(int)>& progress) {
    std::vector<std::string> failures;
    std::mutex lock;
    RunParallel(
        int(cases.size()), options.jobs,
        [&](int i) {
            const ProofCase& replay = cases[size_t(i)];
            const std::string failure = ReplayOne(replay, options);
            if (failure.empty()) return;
            const std::string chosen = replay.powerUps.empty() ? std::string()
                                                               : fmt::format(" with power-up {}, seed {}",
                                                                             replay.powerUps.front(), replay.seed);
            const std::scoped_lock guard(lock);
            failures.push_back(
                fmt::format("{} (level {}){}: {}", replay.plan->id, replay.plan->level, chosen, failure));
        },
        progress);
    std::ranges::sort(failures);
    return failures;
}

}  // namespace levels
