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

/// Whether the model shows the board as the game's answer does: the colour on every cell and what each queue holds.
/// The game shows those inside a glass tunnel on its cells, where the model keeps them in its queue behind the one at
/// its exit.
bool ShowsBoard(const Game& game, const LevelConfig& level, const std::vector<Vec2Int>& queues, const Json& board) {
    std::map<std::pair<int, int>, int> colors;
    for (const Json& cell : board["cells"].AsArray()) {
        colors[{cell["x"].AsInt(), cell["y"].AsInt()}] = cell["color"].AsInt();
    }
    const auto shown = [&](Vec2Int at) {
        const auto found = colors.find({at.x, at.y});
        return found == colors.end() ? -1 : found->second;
    };
    std::set<std::pair<int, int>> inTubes;
    const Json::Array& queued = board["queued"].AsArray();
    for (size_t i = 0; i < queues.size(); ++i) {
        std::vector<int> expected;
        const CellConfig& cell = *level.GetCellConfig(queues[i].x, queues[i].y);
        if (cell.IsGlassTunnel()) {
            const Vec2Int step = GridStep(cell.cellOrientation);
            for (int k = cell.glassTunnelLength - 1; k >= 0; --k) {
                const Vec2Int at = queues[i] + step * k;
                inTubes.emplace(at.x, at.y);
                if (shown(at) >= 0) expected.push_back(shown(at));
            }
        }
        if (i < queued.size()) {
            for (const Json& color : queued[i].AsArray()) expected.push_back(color.AsInt());
        }
        if (game.QueuedAt(queues[i]) != expected) return false;
    }
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) {
            if (!inTubes.contains({x, y}) && int(game.ColorAt({x, y})) != shown({x, y})) return false;
        }
    }
    return true;
}

/// The board as the colour removal has left it at the start: without the bus that it took, and without the passengers
/// that it took from the grid and from the queues, with what their going did to the board (chains loosened, locks
/// opened, the belts and the blocks a step on, the tunnels refilled). The game draws whom it takes; they are found as
/// the passengers of the bus's colour whose going leaves the board that the game's answer shows.
std::optional<Game> AfterColourRemoval(LevelConfig level, int benchPlaces, const Json& board) {
    const Json::Array& buses = board["buses"].AsArray();
    std::vector<BusConfig>& configs = level.busConfigs;
    // The tunnels as the game makes them, column by column, and then the glass tunnels, the order of the answer.
    std::vector<Vec2Int> queues, tubes;
    for (int x = 0; x < level.gridX; ++x) {
        for (int y = 0; y < level.gridY; ++y) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            if (cell.IsCellDisabled()) continue;
            if (cell.IsTunnel()) {
                queues.push_back({x, y});
            } else if (cell.IsGlassTunnel()) {
                tubes.push_back({x, y});
            }
        }
    }
    std::ranges::copy(tubes, std::back_inserter(queues));
    if (buses.size() >= configs.size()) {
        Game game(level, benchPlaces);
        return ShowsBoard(game, level, queues, board) ? std::optional(game) : std::nullopt;
    }
    size_t removed = 0;
    while (removed < buses.size() && int(configs[removed].color) == buses[removed]["color"].AsInt()) ++removed;
    const int color = int(configs[removed].color);
    const int load = configs[removed].passengerCapacity;
    configs.erase(configs.begin() + std::ptrdiff_t(removed));
    const Game start(level, benchPlaces);

    std::vector<Vec2Int> ofColor;
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) {
            if (int(start.ColorAt({x, y})) == color) ofColor.push_back({x, y});
        }
    }
    // How many each queue gave up, then which of the grid: the first split that shows the board.
    std::vector<int> fromQueue(queues.size(), 0);
    std::vector<Vec2Int> taken;
    std::optional<Game> found;
    const std::function<void(size_t, int)> chooseCells = [&](size_t from, int left) {
        if (found) return;
        if (left == 0) {
            Game game = start;
            for (size_t i = 0; i < queues.size(); ++i) {
                for (int k = 0; k < fromQueue[i]; ++k) game.TakeQueued(queues[i], color);
            }
            game.Take(taken);
            if (ShowsBoard(game, level, queues, board)) found = game;
            return;
        }
        for (size_t i = from; i < ofColor.size() && !found; ++i) {
            taken.push_back(ofColor[i]);
            chooseCells(i + 1, left - 1);
            taken.pop_back();
        }
    };
    const std::function<void(size_t, int)> chooseQueues = [&](size_t queue, int left) {
        if (found) return;
        if (queue == queues.size()) return chooseCells(0, left);
        const std::vector<int> queued = start.QueuedAt(queues[queue]);
        const int most = std::min(left, int(std::ranges::count(queued, color)));
        for (int count = 0; count <= most && !found; ++count) {
            fromQueue[queue] = count;
            chooseQueues(queue + 1, left - count);
        }
        fromQueue[queue] = 0;
    };
    chooseQueues(0, load);
    return found;
}

/// The board as the mechanic removal has left it at the start: each passenger on the grid whom the board now shows as
/// plain has lost its kind, and each reserved one among them has given up a reserved seat of its colour, the first
/// that the buses still hold. A key or a plank is handed over at once.
Game AfterMechanicRemoval(LevelConfig level, int benchPlaces, const Json& board) {
    std::map<std::pair<int, int>, std::string> kinds;
    for (const Json& cell : board["cells"].AsArray()) {
        kinds.emplace(std::pair{cell["x"].AsInt(), cell["y"].AsInt()}, cell["kind"].AsString());
    }
    std::vector<std::pair<ChainObstacleColor, BridgeObstacleColor>> handedOver;
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) {
            CellConfig& cell = *level.GetCellConfig(x, y);
            const auto kind = kinds.find({x, y});
            if (cell.IsTunnel() || cell.IsGlassTunnel() || cell.IsStanchion() || !cell.HasPassengers() ||
                kind == kinds.end() || kind->second != "Normal") {
                continue;
            }
            PassengerConfig& passenger = cell.passengers.front();
            if (passenger.HasKey() || passenger.HasWoodKey()) {
                handedOver.emplace_back(passenger.keyData.Color, passenger.BridgeWoodData.Color);
            }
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
    Game game(level, benchPlaces);
    for (const auto& [key, plank] : handedOver) game.HandOver(key, plank);
    return game;
}

/// What is wrong with the proof of one case; empty when it won. A solution that a removal has spoiled is searched
/// again on the board that the removal left, by the simple player and then by the search, and the win found
/// must then win in the game.
std::string ReplayOne(const ProofCase& replay, const ProofOptions& options) {
    const Replayed first = Replay(replay, replay.solution->taps, options);
    const bool removesColour = replay.powerUps == std::vector<int>{kRemoveColor};
    const bool removesMechanic = replay.powerUps == std::vector<int>{kRemoveMechanic};
    if (first.failure.empty() || !(removesColour || removesMechanic) || !replay.level || !first.start.IsObject())
        return first.failure;
    const int bench = replay.plan->bench;
    const std::optional<Game> left = removesColour
                                         ? AfterColourRemoval(*replay.level, bench, first.start)
                                         : std::optional<Game>(AfterMechanicRemoval(*replay.level, bench, first.start));
    if (!left) return first.failure + ", and the board that the removal left is not one that the model can show";
    std::optional<std::vector<Vec2Int>> taps = FindWinningTaps(*left);
    if (!taps) {
        const Search search = SearchWinningTaps(*left);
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
