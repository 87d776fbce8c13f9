#include "bench/Session.h"

#include <unistd.h>

#include <fstream>

#include "board/level/LevelFile.h"
#include "board/stage/StagePlan.h"
#include "drive/EveryEvent.h"

namespace game::bench {
namespace {

constexpr int kFramesPerTap = 20;

/// Dresses the passenger of reading-order place `index` as a special kind, in a way that the taps in reading order
/// still win: each chained or frozen one has been freed or thawed by its neighbours above and to the left before its
/// turn, a curtain is open when its turn comes, hand-holders come in pairs of one colour. Answers whether it keeps a
/// reserved seat.
bool MakeSpecial(PassengerConfig& passenger, int index) {
    constexpr int kRow = 10;
    const int group = index / 4, place = index % 4;
    if (index < kRow || index % kRow == 0) return false;
    if (group % 3 == 0 && place < 2) {
        passenger.connectionDirections = {place == 0 ? RotationEnum::Right : RotationEnum::Left};
    } else if (group % 3 == 1) {
        passenger.isChained = place == 1;
        passenger.isFrozen = place == 2;
        passenger.isReserved = place == 3;
    } else if (group % 3 == 2) {
        passenger.isSecret = place == 0;
        passenger.isVip = place == 3 && group == 5;
        // Every move before its turn flips it once.
        if (place == 1 || place == 2) passenger.curtainState = index % 2 ? CurtainState::Closed : CurtainState::Open;
    }
    return passenger.isReserved;
}

/// Every colour, and winnable by tapping the passengers in reading order.
LevelConfig CrowdedLevel(bool special = false) {
    constexpr int kSide = 10;
    constexpr int kSeats = 4;
    LevelConfig level = LevelConfig::EmptyConfig(kSide, kSide);
    level.cameraPreset = stage::FrameGrid(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        PassengerConfig passenger{.color = ColorEnum(i / kSeats % 10)};
        const bool isReserved = special && MakeSpecial(passenger, i);
        level.GetCellConfig(i % kSide, i / kSide)->AddPassenger(passenger);
        if (i % kSeats == 0) level.AddBus({passenger.color, kSeats});
        if (isReserved) level.busConfigs.back().reservedCount = 1;
    }
    return level;
}

/// The crowded board with one of each obstacle, each where it takes the cells that it needs. Those who made way for
/// them wait in the tunnels instead, in the order of their buses, so that the board can still be cleared.
LevelConfig CrowdedLevelWithObstacles() {
    LevelConfig level = CrowdedLevel();
    const auto cell = [&level](int x, int y) -> CellConfig& { return *level.GetCellConfig(x, y); };
    const auto moveInto = [&](CellConfig& queue, std::initializer_list<std::pair<int, int>> from) {
        for (const auto [x, y] : from) {
            queue.AddPassenger(cell(x, y).passengers.at(0));
            cell(x, y).passengers.clear();
        }
        std::ranges::sort(queue.passengers, {}, &PassengerConfig::color);
    };
    cell(0, 1).isTunnel = true;
    moveInto(cell(0, 1), {{1, 3}, {2, 3}, {3, 3}, {9, 9}});
    cell(9, 2).isGlassTunnel = true;
    cell(9, 2).glassTunnelLength = 2;
    moveInto(cell(9, 2), {{9, 1}, {9, 0}});
    cell(1, 3).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3};
    cell(4, 4).ConveyorObstacleData = {.Cells = {{4, 4}, {5, 4}, {5, 5}, {4, 5}}, .ExitCells = {{4, 4}}};
    cell(7, 8).LockedAreaData = {.Color = ColorEnum::Green,
                                 .Count = 3,
                                 .Direction = RotationEnum::Up,
                                 .HorizontalLength = 2,
                                 .VerticalLength = 2};
    cell(9, 9).isMovingObstacle = true;
    return level;
}

}  // namespace

Session::Session(int level, bool render, const Setup& setup)
    : folder_(std::filesystem::temp_directory_path() / fmt::format("all-aboard-bench-{}", getpid())) {
    std::filesystem::create_directories(folder_);
    const BoardKind board = setup.board;
    Options options{.render = render};
    options.size = setup.size;
    if (setup.everyEvent) options.clock = {.start = EveryEventDay(), .utcOffset = TimeSpan::Zero()};
    options.dataFolder = folder_ / "data";
    options.levelsFolder = folder_;
    // Kept from one session to the next, as a player's are from one start to the next.
    options.keptPrograms = std::filesystem::temp_directory_path() / "all-aboard-bench-programs";
    options.remote = ShippedRemote();
    options.preferences["LEVEL"] = level;
    // Level N up to 7 is file N.
    if (board != BoardKind::AsShipped) {
        const LevelConfig crowded = board == BoardKind::CrowdedWithObstacles
                                        ? CrowdedLevelWithObstacles()
                                        : CrowdedLevel(board == BoardKind::CrowdedWithSpecialPassengers);
        std::ofstream(folder_ / fmt::format("{}.json", level)) << WriteLevelFile(crowded);
    }
    Boot(options);
}

Session::~Session() {
    ShutDown();
    std::filesystem::remove_all(folder_);
}

void Session::OpenHome() {
    Wait(4);
    Dismiss();
    Wait(1);
    bool walked = false;
    for (int step = 0; step < 10 && Reaches("TutorialBackground"); ++step) {
        const auto buttons = ui::ReachableButtons();
        const auto lifted = std::ranges::find_if(
            buttons, [](const ui::SeenButton& button) { return button.name != "TutorialBackground"; });
        TapName(lifted != buttons.end() ? lifted->name : "TutorialBackground");
        Wait(1);
        Dismiss();
        walked = true;
    }
    if (walked && !Reaches("PlayButton")) {
        TapName("HomeTab");
        Wait(2);
        Dismiss();
    }
}

void Session::EnterLevel() {
    // A walkthrough left open over the home screen would lie over the board too.
    OpenHome();
    StartLevel();
    Settle();
    Dismiss();
}

void Session::Dismiss() {
    constexpr std::array kClosers{"MechanicOkButton", "ClaimBoosterButton", "TapToContinue", "BaseRewardButton"};
    // And every close button, whatever its window calls it.
    const auto closes = [&](const ui::SeenButton& button) {
        return std::ranges::count(kClosers, button.name) > 0 || button.name.find("Close") != std::string::npos;
    };
    for (int windows = 0; windows < 8; ++windows) {
        const std::vector<ui::SeenButton> buttons = ui::ReachableButtons();
        const auto closer = std::ranges::find_if(buttons, closes);
        if (closer == buttons.end()) return;
        Tap(closer->rect.Center());
        Wait(0.5);
    }
}

bool Session::Reaches(std::string_view name) const {
    return std::ranges::any_of(ui::ReachableButtons(),
                               [&](const ui::SeenButton& button) { return button.name == name; });
}

std::optional<Vec2Int> Session::NextTap() const {
    const Json board = Board();
    if (board["buses"].AsArray().empty()) return std::nullopt;
    const Json& bus = board["buses"].AsArray().front();
    if (bus["taken"].AsInt() == bus["seats"].AsInt()) return std::nullopt;
    for (const Json& cell : board["cells"].AsArray()) {
        if (cell["free"].AsBool() && !cell["covered"].AsBool() && cell["color"].AsInt() == bus["color"].AsInt()) {
            return Vec2Int(cell["x"].AsInt(), cell["y"].AsInt());
        }
    }
    return std::nullopt;
}

Samples Session::TimeFrames(int count, Clock clock) {
    Samples times;
    for (int frame = 0; frame < count; ++frame) {
        // What opens over the board in the middle of a level, such as a special passenger's reward, is closed between
        // timed frames, as a player would close it, so that the taps reach the board.
        if (frame % kFramesPerTap == 0) {
            const Json board = Board();
            const auto& cells = board["cells"].AsArray();
            if (!cells.empty() && std::ranges::all_of(cells, [](const Json& cell) { return cell["covered"].AsBool(); }))
                Dismiss();
        }
        const std::optional<Vec2Int> cell = frame % kFramesPerTap == 0 ? NextTap() : std::nullopt;
        // A tap is two frames; counting them as one errs on the safe side.
        times.push_back(clock([&] { cell ? TapCell(cell->x, cell->y) : Step(); }));
        const FrameStats drawn = Stats().lastDrawn;
        heaviest_ = {std::max(heaviest_.drawCalls, drawn.drawCalls), std::max(heaviest_.triangles, drawn.triangles)};
    }
    // Each frame's time holds the end of the one before; the last one's end is left out, and out of what runs next.
    FinishDrawing();
    return times;
}

}  // namespace game::bench
