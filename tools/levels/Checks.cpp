#include "Checks.h"

#include "Layouts.h"
#include "Maker.h"
#include "board/level/LevelFile.h"
#include "board/progression/BuiltInOrders.h"
#include "board/stage/StagePlan.h"
#include "devtools/levels/LevelMetaData.h"

namespace levels {
namespace {

constexpr double kShareInBand = 0.9;
constexpr int kLeastFilesPerMechanic = 40;
/// The level where a waiting passenger first makes sense of the undo.
constexpr int kFirstWaitLevel = 5;
/// The level where the bench is crowded enough to want another place.
constexpr int kCrowdedBenchLevel = 12;
constexpr int kHiddenColourLevel = 16;

bool SameCamera(const CameraPreset& a, const CameraPreset& b) {
    constexpr float kTolerance = 0.011f;
    const auto near = [&](Vec3 p, Vec3 q) { return glm::all(glm::lessThanEqual(glm::abs(p - q), Vec3(kTolerance))); };
    return near(a.cameraPosition, b.cameraPosition) && near(a.cameraRotation, b.cameraRotation) &&
           std::abs(a.cameraFov - b.cameraFov) <= kTolerance;
}

Mask OpenCells(const LevelConfig& level) {
    Mask open(size_t(level.gridY), std::vector<bool>(size_t(level.gridX)));
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) open[y][x] = !level.GetCellConfig(x, y)->IsCellDisabled();
    }
    return open;
}

}  // namespace

FileReport CheckFile(const std::string& text, int id, const LevelPlan* plan, const Solution* solution) {
    FileReport report{.id = id, .level = plan ? plan->level : 0};
    const auto fault = [&](std::string what) { report.faults.push_back(std::move(what)); };
    LevelConfig level;
    try {
        level = ParseLevelFile(text);
    } catch (const std::exception& error) {
        fault(error.what());
        return report;
    }
    report.passengers = level.PassengerCount();
    const LevelMetaData meta(level);
    if (!meta.IsWinnable()) fault("the seats of some colour do not equal its passengers");
    if (!ReachesExits(OpenCells(level))) fault("some open cell has no way to the exits");
    if (!SameCamera(level.cameraPreset, stage::FrameGrid(level.gridX, level.gridY))) {
        fault("the camera does not frame the grid, the bench and the stop");
    }
    if (level.obstacles != meta.ObstacleTypes()) fault("the obstacles listed are not those the level holds");
    if (!plan) return report;

    const int bench = plan->bench;
    if (!solution) {
        fault("there is no solution");
    } else {
        Game game(level, bench);
        for (const Vec2Int at : solution->taps) {
            if (!game.Tap(at)) {
                fault(fmt::format("the solution's tap at ({}, {}) sends nobody", at.x, at.y));
                break;
            }
        }
        if (game.Current() != Game::State::Won) fault("the solution does not win");
        if (plan->level == kFirstWaitLevel && game.Stops().Peak() < 1) fault("nobody has to wait on the bench");
        if (plan->level == kCrowdedBenchLevel && game.Stops().Peak() < bench - 2) fault("the bench is never crowded");
    }
    if (plan->level == kHiddenColourLevel && !HidesFirstBusColor(level, bench)) {
        fault("every passenger of the first bus's colour is free at the start");
    }
    if (plan->timed != (level.levelTime > 0) && !plan->handMade) fault("the countdown is not the planned one");
    report.rating = Rate(level, bench);
    report.inBand = plan->band.Holds(report.rating->winRate);
    if (report.rating->stuck) fault("a run of the simple player ends with no move, neither won nor lost");
    return report;
}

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
            int files = 0;
            for (const LevelPlan& plan : plans) {
                if (std::ranges::find(plan.mechanics, mechanic.get()) == plan.mechanics.end()) continue;
                ++files;
                if (plan.level < mechanic->UnlockLevel()) {
                    faults.push_back(fmt::format("{} comes before its lesson", mechanic->Name()));
                }
            }
            const auto lesson = std::ranges::find(plans, mechanic->UnlockLevel(), &LevelPlan::level);
            if (lesson == plans.end() || !lesson->isLesson || lesson->mechanics.front() != mechanic.get()) {
                faults.push_back(fmt::format("level {} does not teach {}", mechanic->UnlockLevel(), mechanic->Name()));
            }
            if (files < kLeastFilesPerMechanic) {
                faults.push_back(fmt::format("{} is in only {} files", mechanic->Name(), files));
            }
        }
    }
    return faults;
}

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
