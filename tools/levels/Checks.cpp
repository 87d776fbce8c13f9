/*
 * Judges level files one by one and then as a set, gathering each fault as a sentence so that one
 * run can report many. A file's text is parsed first, then held to the rules that need only the
 * board, and last, when a plan is given, compared with that plan by playing its solution and
 * rating the level. Each step relies on the ones before it, so a text that cannot be read or built
 * ends the check early. The reports of single files then feed the check of the whole set, which
 * looks for what no file can show alone: gaps, twins and shares. The check of the remote unlock
 * bar stands apart and uses only the mechanics and the main order.
 */
#include "Checks.h"

#include "Layouts.h"
#include "LevelMetaData.h"
#include "Maker.h"
#include "board/level/LevelFile.h"
#include "board/progression/BuiltInOrders.h"
#include "board/stage/StagePlan.h"

namespace levels {
namespace {

// Measured over rated reports only: of 50 rated levels, 45 inside their band pass and 44 are a
// fault.
constexpr double kShareInBand = 0.9;
// Counts files, not occurrences: a file with three tunnels adds one to the count of its mechanic.
constexpr int kLeastFilesPerMechanic = 40;
/// The level where a waiting passenger first makes sense of the undo.
constexpr int kFirstWaitLevel = 5;
/// The level where the bench is crowded enough to want another place.
constexpr int kCrowdedBenchLevel = 12;
// At this level at least one passenger of the first bus's colour must not be free at the start.
constexpr int kHiddenColourLevel = 16;

// Compares component by component, with a tolerance just above 0.01 so that a difference of one
// hundredth still passes: 60.00 matches 60.01 but not 60.02. Angles are compared as plain numbers,
// so 0 and 360 count as different.
bool SameCamera(const CameraPreset& a, const CameraPreset& b) {
    constexpr float kTolerance = 0.011f;
    const auto near = [&](Vec3 p, Vec3 q) { return glm::all(glm::lessThanEqual(glm::abs(p - q), Vec3(kTolerance))); };
    return near(a.cameraPosition, b.cameraPosition) && near(a.cameraRotation, b.cameraRotation) &&
           std::abs(a.cameraFov - b.cameraFov) <= kTolerance;
}

// The mask is indexed row first, [y][x], while GetCellConfig takes x first. Only disabled cells
// are closed; a cell with an obstacle counts as open unless it is disabled too. The cells are read
// without a check for null, so the level must have passed FindLevelFaults.
Mask OpenCells(const LevelConfig& level) {
    Mask open(size_t(level.gridY), std::vector<bool>(size_t(level.gridX)));
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) open[y][x] = !level.GetCellConfig(x, y)->IsCellDisabled();
    }
    return open;
}

/// The faults of the placement rules: one obstacle to a cell, one mark to a passenger, a chain and a bridge of each
/// colour at most with exactly their keys and planks, and tunnels holding no keys, planks or held hands.
void CheckPlacement(const LevelConfig& level, const std::function<void(std::string)>& fault) {
    // All five are keyed by colour. An entry appears only when something of that colour is met,
    // which lets whole maps be compared at the end.
    std::map<int, int> chains, keys, bridges, needed, planks;
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            // Each flag adds 0 or 1. The segment and element flags count beside the obstacles
            // themselves, so a cell that is marked as part of one obstacle and also holds another
            // adds up to 2.
            const int obstacles = cell.IsTunnel() + cell.IsGlassTunnel() + cell.isMovingObstacle + cell.IsStanchion() +
                                  cell.IsChainObstacle() + cell.IsBridgeObstacle() + cell.IsLockedArea() +
                                  cell.IsConveyorObstacle() + cell.IsPinObstacle() + cell.isPinSegment +
                                  cell.isChainObstacleElement + cell.isBridgeObstacleElement + cell.isRiverObstacle +
                                  cell.isGlassTunnelElement + cell.isConveyorObstacleElement;
            if (obstacles > 1) fault(fmt::format("cell ({}, {}) holds more than one obstacle", x, y));
            if (cell.IsLockedArea() && !IsRealColor(cell.LockedAreaData.Color)) {
                fault(fmt::format("the locked area of cell ({}, {}) has no colour", x, y));
            }
            if (cell.IsChainObstacle()) ++chains[int(cell.ChainObstacleData.Color)];
            // A bridge needs two planks for each of its rows.
            if (cell.IsBridgeObstacle()) {
                ++bridges[int(cell.BridgeObstacleData.Color)];
                // A bridge with a VerticalLength of 3 adds 6 planks.
                needed[int(cell.BridgeObstacleData.Color)] += 2 * cell.BridgeObstacleData.VerticalLength;
            }
            for (const PassengerConfig& passenger : cell.passengers) {
                const int marks = passenger.isSecret + passenger.isReserved + passenger.isVip + passenger.isChained +
                                  passenger.isFrozen + passenger.HasCurtain() + passenger.HasBomb() +
                                  passenger.HasSpreading() + passenger.HasKey() + passenger.HasWoodKey() +
                                  passenger.HasConnections();
                if (marks > 1) fault(fmt::format("a passenger of cell ({}, {}) is of two kinds", x, y));
                if (passenger.HasKey()) ++keys[int(passenger.keyData.Color)];
                if (passenger.HasWoodKey()) ++planks[int(passenger.BridgeWoodData.Color)];
                // Only these three are barred from tunnels; a secret or frozen passenger, for
                // example, may wait in one.
                const bool isCarried = passenger.HasKey() || passenger.HasWoodKey() || passenger.HasConnections();
                if ((cell.IsTunnel() || cell.IsGlassTunnel()) && isCarried) {
                    fault(fmt::format("the tunnel of cell ({}, {}) holds a key, a plank or held hands", x, y));
                }
            }
        }
    }
    const auto oneEach = [](const std::map<int, int>& counts) {
        return std::ranges::all_of(counts, [](const auto& entry) { return entry.second <= 1; });
    };
    if (!oneEach(chains) || !oneEach(bridges)) fault("two chains or two bridges share a colour");
    // Equality covers both colours and counts, so a key without a chain is a fault just as a chain
    // without a key is. As each colour has at most one chain, a second key of that colour also
    // shows up here.
    if (chains != keys) fault("the keys do not match the chains");
    if (needed != planks) fault("the planks do not match the bridges");
}

}  // namespace

// The names must be spelled exactly as the mechanics' own, because CheckFile looks them up with
// FindMechanic and CheckSet compares them with Name(). The set drops repeats and gives a sorted
// list, whatever the order of the cells.
std::vector<std::string> MechanicsIn(const LevelConfig& level) {
    std::set<std::string> found;
    const auto note = [&](bool holds, const char* name) {
        if (holds) found.insert(name);
    };
    for (const CellArrayConfig& row : level.cellMatrix) {
        for (const CellConfig& cell : row.cellArray) {
            note(cell.IsTunnel(), "Tunnels");
            note(cell.IsStanchion(), "Stanchion");
            note(cell.IsChainObstacle(), "Chain");
            note(cell.IsGlassTunnel(), "Glass Tunnel");
            note(cell.IsBridgeObstacle(), "Bridge");
            note(cell.IsLockedArea(), "Locked Area");
            note(cell.isMovingObstacle, "Slinky");
            note(cell.IsConveyorObstacle(), "Conveyor");
            note(cell.IsPinObstacle(), "Pin");
            for (const PassengerConfig& passenger : cell.passengers) {
                note(passenger.isSecret, "Secret Passenger");
                note(passenger.isReserved, "Reserved Passenger");
                note(passenger.isChained, "Rope Passenger");
                note(passenger.HasCurtain(), "Cloak Passenger");
                note(passenger.HasBomb(), "Bomb Passenger");
                note(passenger.isFrozen, "Ice Passenger");
                note(passenger.HasConnections(), "Holding Passenger");
                note(passenger.HasSpreading(), "Ivy");
            }
        }
    }
    return {found.begin(), found.end()};
}

// Without a plan only the board's own rules are checked and the report stays unrated, so CheckSet
// leaves it out of the share in band. With a plan, a missing solution is itself a fault, but the
// rating is still made.
FileReport CheckFile(const std::string& text, int id, const LevelPlan* plan, const Solution* solution) {
    FileReport report{.id = id, .level = plan ? plan->level : 0};
    const auto fault = [&](std::string what) { report.faults.push_back(std::move(what)); };
    LevelConfig level;
    try {
        level = FromJson<LevelConfig>(text);
    } catch (const std::exception& error) {
        fault(error.what());
        return report;
    }
    // Every fault that keeps the board from being built, not only the first.
    for (std::string& problem : FindLevelFaults(level)) fault(std::move(problem));
    // The checks below read cells and build games from the level, so they run only on one that can
    // be built.
    if (!report.faults.empty()) return report;
    report.passengers = level.PassengerCount();
    const LevelMetaData meta(level);
    if (!meta.IsWinnable()) fault("the seats of some colour do not equal its passengers");
    if (!ReachesExits(OpenCells(level))) fault("some open cell has no way to the exits");
    if (!SameCamera(level.cameraPreset, stage::FrameGrid(level.gridX, level.gridY))) {
        fault("the camera does not frame the grid, the bench and the stop");
    }
    if (level.obstacles != meta.ObstacleTypes()) fault("the obstacles listed are not those the level holds");
    CheckPlacement(level, fault);
    report.mechanics = MechanicsIn(level);
    if (!plan) return report;
    for (const std::string& name : report.mechanics) {
        const Mechanic* mechanic = FindMechanic(name);
        // A name that FindMechanic does not know is passed over. The unlock level itself is
        // allowed: a mechanic unlocked at 12 is a fault in level 11 but not in 12.
        if (mechanic && plan->level < mechanic->UnlockLevel()) fault(name + " comes before its lesson");
    }

    const int bench = plan->bench;
    if (!solution) {
        fault("there is no solution");
    } else {
        Game game(level, bench);
        for (size_t tap = 0; tap < solution->taps.size(); ++tap) {
            const Vec2Int at = solution->taps[tap];
            // Asked before each tap, so a solution that wins and then goes on tapping is a fault
            // as well.
            if (game.Current() != Game::State::Playing) {
                fault(fmt::format("the solution has ended before its tap {} at ({}, {})", tap + 1, at.x, at.y));
                break;
            }
            if (!game.Tap(at)) {
                fault(fmt::format("the solution's tap {} at ({}, {}) sends nobody", tap + 1, at.x, at.y));
                break;
            }
        }
        if (game.Current() != Game::State::Won) fault("the solution does not win");
        // The last passengers must not all be frozen or spreading.
        const size_t taps = solution->taps.size();
        bool lastAreStuck = taps > 0;
        // A second replay from the start, since the first game has already been played through.
        Game again(level, bench);
        for (size_t tap = 0; tap < taps; ++tap) {
            const Vec2Int at = solution->taps[tap];
            // The source must be asked for before the tap, while the passenger is still there to
            // be found.
            const Source source = again.SourceAt(at);
            // Looks at the last two taps: of five, those with index 3 and 4. One ordinary
            // passenger among them is enough to clear the flag.
            if (tap + 2 >= taps && source.cell.x >= 0) {
                const PassengerConfig& passenger =
                    level.GetCellConfig(source.cell.x, source.cell.y)->passengers.at(size_t(source.index));
                lastAreStuck = lastAreStuck && (passenger.isFrozen || passenger.HasSpreading());
            }
            again.Tap(at);
        }
        if (lastAreStuck && taps >= 2) fault("ice and ivy are the last passengers");
        if (plan->level == kFirstWaitLevel && game.Stops().Peak() < 1) fault("nobody has to wait on the bench");
        // The peak comes from the first replay: with a bench of 5, a peak of 3 passes and 2 does
        // not.
        if (plan->level == kCrowdedBenchLevel && game.Stops().Peak() < bench - 2) fault("the bench is never crowded");
    }
    if (plan->level == kHiddenColourLevel && !HidesFirstBusColor(level, bench)) {
        fault("every passenger of the first bus's colour is free at the start");
    }
    // A hand-made level may differ from its plan in this.
    if (plan->timed != (level.levelTime > 0) && !plan->handMade) fault("the countdown is not the planned one");
    report.rating = Rate(level, bench);
    // Being outside the band is no fault of the file; CheckSet weighs it over all the rated
    // levels.
    report.inBand = plan->band.Holds(report.rating->winRate);
    if (report.rating->stuck) fault("a run of the simple player ends with no move, neither won nor lost");
    return report;
}

// The rules that need every file, which are the missing files and the mechanics' lessons and
// counts, run only when complete is set, so part of a set can be checked without false faults.
std::vector<std::string> CheckSet(const std::vector<FileReport>& reports, const std::vector<LevelPlan>& plans,
                                  const std::map<int, std::string>& boardKeys, bool complete) {
    std::vector<std::string> faults;
    std::map<int, const FileReport*> byId;
    for (const FileReport& report : reports) byId[report.id] = &report;
    if (byId.contains(0)) faults.push_back("a file has the id 0");

    int missing = 0;
    for (const LevelPlan& plan : plans) missing += !byId.contains(plan.id);
    if (complete && missing > 0) faults.push_back(fmt::format("{} files of the orders are missing", missing));

    std::map<std::string, int> seen;
    for (const auto& [id, key] : boardKeys) {
        // The ids come in rising order and emplace keeps the first one, so equal boards 4, 7 and 9
        // are reported as 4 with 7 and 4 with 9.
        if (const auto [at, isNew] = seen.emplace(key, id); !isNew) {
            faults.push_back(fmt::format("{} and {} are the same board", at->second, id));
        }
    }

    int rated = 0, inBand = 0;
    for (const FileReport& report : reports) {
        rated += report.rating.has_value();
        inBand += report.inBand;
    }
    if (rated > 0 && inBand < kShareInBand * rated) {
        faults.push_back(fmt::format("only {} of {} levels are inside their band of difficulty", inBand, rated));
    }

    if (complete) {
        for (const auto& mechanic : AllMechanics()) {
            const auto lesson = std::ranges::find(plans, mechanic->UnlockLevel(), &LevelPlan::level);
            // The order of these tests matters: front() is reached only for a plan that was found
            // and is a lesson, and such a plan must list at least one mechanic. The taught
            // mechanic has to be the first, and is compared by address with the one in
            // AllMechanics.
            if (lesson == plans.end() || !lesson->isLesson || lesson->mechanics.front() != mechanic.get()) {
                faults.push_back(fmt::format("level {} does not teach {}", mechanic->UnlockLevel(), mechanic->Name()));
            }
            const auto files = std::ranges::count_if(reports, [&](const FileReport& report) {
                return std::ranges::find(report.mechanics, mechanic->Name()) != report.mechanics.end();
            });
            if (files < kLeastFilesPerMechanic) {
                faults.push_back(fmt::format("{} is in only {} files", mechanic->Name(), files));
            }
        }
    }
    return faults;
}

// Goes from the mechanics to the bar, so a bar entry that names no known mechanic is not reported.
std::vector<std::string> CheckUnlockBar(const std::string& remoteText) {
    std::vector<std::string> faults;
    const Json remote = Json::Parse(remoteText);
    const Json& configs = remote["New_Unlock_Progress_Bar"]["configs"];
    if (!configs.IsArray()) return {"the remote values have no unlock bar"};
    const std::vector<int> main = orders::Main();
    for (const auto& mechanic : AllMechanics()) {
        const auto entry = std::ranges::find_if(configs.AsArray(), [&](const Json& config) {
            return config["keyName"].IsString() && config["keyName"].AsString() == mechanic->Name();
        });
        // Levels count from 1 and the order from 0, so level 16 is looked up at index 15. The bar
        // must give both the level and the id that the main order has there; an unlock level past
        // the end of the order throws from at().
        const int level = mechanic->UnlockLevel();
        if (entry == configs.AsArray().end()) {
            faults.push_back(fmt::format("the unlock bar does not promise {}", mechanic->Name()));
        } else if ((*entry)["unlockLevel"].AsInt() != level ||
                   (*entry)["unlockLevelID"].AsInt() != main.at(size_t(level - 1))) {
            faults.push_back(
                fmt::format("the unlock bar promises {} elsewhere than level {}", mechanic->Name(), level));
        }
    }
    return faults;
}

}  // namespace levels
