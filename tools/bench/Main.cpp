// Measures the game against its budgets and prints a table. Use the release build, on an idle machine if there is one:
// the frame and start-up rows compare the game with a bare program measured in turn with it, which makes them fairly
// steady on a busy machine too.

#include <csignal>

#include "app/Main.h"

#include "bench/BareLoop.h"
#include "bench/Session.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/level/LevelConfig.h"
#include "board/progression/BuiltInOrders.h"
#include "board/progression/ILevelBasedGameplayStorageAPI.h"
#include "board/progression/LevelLoader.h"
#include "core/registry/ServiceLocator.h"
#include "drive/EveryEvent.h"
#include "engine/assets/Assets.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/LeaderboardPage.h"

namespace game::bench {
namespace {

constexpr int kCrowdedLevel = 3;
/// A player who has seen the home screen's steps and the shop's tab.
constexpr int kHomeLevel = 12;

void Row(std::string_view what, double value, double budget, std::string_view unit = "", std::string_view note = "") {
    const int digits = value == std::floor(value) ? 0 : 2;
    const int budgetDigits = budget == std::floor(budget) ? 0 : 2;
    fmt::print("| {} | {:.{}f}{}{} | {:.{}f}{} | {} |\n", what, value, digits, unit, note, budget, budgetDigits, unit,
               value <= budget ? "yes" : "**no**");
    std::fflush(stdout);
}

void Say(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

struct View {
    std::string name;
    int level;
    Session::Setup setup;
    std::function<void(Session&)> open;
    /// A frame time that the view must keep to, besides the ratio.
    std::optional<double> frameBudget;
    /// Done before each round of frames, untimed.
    std::function<void(Session&)> eachRound;
};

/// Closes what the home screen opens by itself, one after another on some days, until the tab can be tapped.
void TapTab(Session& session, std::string_view tab) {
    for (int tries = 0; tries < 40; ++tries) {
        if (session.Reaches(tab)) break;
        const auto buttons = ui::ReachableButtons();
        const auto closer = std::ranges::find_if(buttons, [](const ui::SeenButton& button) {
            return button.name.find("Close") != std::string::npos || button.name == "TapToContinue";
        });
        if (closer != buttons.end()) session.TapName(closer->name);
        session.Wait(0.5);
    }
    session.TapName(tab);
}

void OpenShop(Session& session) {
    session.OpenHome();
    TapTab(session, "ShopTab");
    session.Wait(2);
}

/// Players' names as they are written: in Latin, Japanese, Greek, Cyrillic, Korean, Arabic, Hebrew, Devanagari and
/// Thai, and one that mixes Latin and Arabic.
constexpr std::array<std::string_view, 20> kPlayerNames{
    "Amélie", "Jonas", "さくら太郎", "ユウキ", "Νίκος", "Ελένη", "Жук Лес", "Наталья", "김민준",  "이서연",
    "محمد",   "فاطمة", "שָׁלוֹם דוד",   "נועה",   "देवेन्द्र", "प्रिया", "สมศักดิ์",   "มาลี",     "Ali علي", "Sara سارة",
};

/// The players page of the leaderboard screen holding a thousand rows of names in every script, scrolling from the
/// first to the last.
void OpenLongBoard(Session& session) {
    constexpr int kRows = 1000;
    constexpr float kScrollSeconds = 30;
    session.OpenHome();
    TapTab(session, "RankingTab");
    session.Wait(1);
    session.TapName("PlayersTab");
    session.Wait(1);
    // The first list opened leads once to the profile's editing.
    session.Dismiss();
    LeaderboardContainer board;
    for (int i = 0; i < kRows; ++i) {
        board.global.records.push_back(
            {.playerName = fmt::format("{} {}", kPlayerNames[size_t(i) % kPlayerNames.size()], i),
             .country = "US",
             .socialId = fmt::format("{:016x}", i),
             .score = 5000 - i});
    }
    const auto page = Service<LeaderboardMediator>()->page;
    page->SetBoard(board, fmt::format("{:016x}", kRows / 2), board.global.records[kRows / 2]);
    page->list->ScrollToRow(kRows - 1, kScrollSeconds);
}

void OpenEventsHome(Session& session) {
    session.OpenHome();
    session.Dismiss();
}

void OpenPass(Session& session) {
    OpenEventsHome(session);
    session.TapName("BattlePassButton");
    session.Wait(2);
    // Its rules page opens over it the first time.
    for (int tries = 0; tries < 4; ++tries) {
        if (session.Reaches("PassInfoClose")) session.TapName("PassInfoClose");
        session.Wait(1);
    }
}

void OpenWheel(Session& session) {
    OpenEventsHome(session);
    session.TapName("WonderWheelButton");
    session.Wait(2);
}

/// Each round times a spin, from the tap on, for as long as the player has tokens.
void SpinWheel(Session& session) {
    if (ui::FindVisible("WheelSpinButton")) session.TapName("WheelSpinButton");
}

void StartLevel(int level) {
    Service<ILevelBasedGameplayStorageAPI>()->SetLevel(level);
    Service<Main>()->StartBaseLevel();
}

// The heaviest shipped level.

struct Surveyed {
    int level = 0;
    int id = 0;
    FrameStats first;
    double buildMilliseconds = 0;
};

/// Builds every level file in turn in one game and draws the board a second later, once its entrance is over: the
/// levels of the main order as their players meet them, then the files that only later orders hold, as the last
/// level of the main order.
std::vector<Surveyed> Survey() {
    const Samples numbers = Isolated([] {
        Session session(kHomeLevel, false);
        session.OpenHome();
        session.StartLevel();
        session.Settle();
        Samples numbers;
        const auto look = [&](int level, const Action& build) {
            const double time = ProcessorMilliseconds(build);
            session.Wait(1);
            session.Dismiss();
            session.Render();
            // A level that could not be built leaves the last one on the board, and counts as no file.
            const Ref<GameplayManager> gameplay = Service<GameplayManager>();
            const bool isBuilt = gameplay->level && gameplay->LevelIndex() == level;
            const FrameStats drawn = session.Stats().lastDrawn;
            numbers.insert(numbers.end(),
                           {double(level), double(isBuilt ? gameplay->level->CurrentLevelConfig().ID : 0),
                            double(drawn.drawCalls), double(drawn.triangles), time});
        };
        const int mainLevels = int(orders::Main().size());
        std::set<int> left;
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("Levels"))) {
            if (entry.path().extension() == ".json") left.insert(std::stoi(entry.path().stem().string()));
        }
        for (int level = 1; level <= mainLevels; ++level) {
            look(level, [level] { StartLevel(level); });
            left.erase(int(numbers[numbers.size() - 4]));
        }
        for (const int id : left) {
            look(mainLevels, [id, mainLevels] {
                Service<GameplayManager>()->StartLevel({LevelLoader::LoadLevelWithID(id)}, mainLevels);
            });
        }
        return numbers;
    });
    std::vector<Surveyed> levels;
    for (size_t i = 0; i + 5 <= numbers.size(); i += 5) {
        levels.push_back(
            {int(numbers[i]), int(numbers[i + 1]), {int(numbers[i + 2]), int(numbers[i + 3])}, numbers[i + 4]});
    }
    return levels;
}

/// The level whose first frame draws the most triangles, the draw calls deciding between equals.
Surveyed Heaviest(const std::vector<Surveyed>& levels) {
    const auto weight = [](const Surveyed& level) { return std::pair(level.first.triangles, level.first.drawCalls); };
    return *std::ranges::max_element(levels, {}, weight);
}

void ReportSurvey(const std::vector<Surveyed>& levels, const Surveyed& heaviest) {
    std::set<int> ids;
    for (const Surveyed& level : levels) ids.insert(level.id);
    ids.erase(0);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("Levels"))) {
        files += entry.path().extension() == ".json";
    }
    if (int(ids.size()) != files) Say(fmt::format("Only {} of the {} level files could be built.", ids.size(), files));
    const auto most = std::ranges::max_element(levels, {}, [](const Surveyed& l) { return l.first.drawCalls; });
    const std::string every = fmt::format("Every level file ({}), its board", ids.size());
    Row(every + ": most triangles", heaviest.first.triangles, 60000, "",
        fmt::format(" (level {}, file {})", heaviest.level, heaviest.id));
    Row(every + ": most draw calls", most->first.drawCalls, 60, "",
        fmt::format(" (level {}, file {})", most->level, most->id));
    Samples builds;
    for (const Surveyed& level : levels) builds.push_back(level.buildMilliseconds);
    const auto slowest = std::ranges::max_element(levels, {}, &Surveyed::buildMilliseconds);
    Row("Every level file, built one after another in one game: 99th percentile of processor time",
        Percentile(builds, 0.99), 16, " ms",
        fmt::format(" (median {:.2f} ms, slowest {:.2f} ms)", Median(builds), slowest->buildMilliseconds));
}

// Frames.

void MeasureView(const View& view) {
    constexpr int kLogicFrames = 2400;
    constexpr int kWarmFrames = 20;
    constexpr int kRounds = 9;
    constexpr int kRoundFrames = 30;
    const Samples logic = Isolated([&] {
        Session session(view.level, false, view.setup);
        view.open(session);
        return session.TimeFrames(kLogicFrames, &ProcessorMilliseconds);
    });

    // Answers a round's frame times, then the most draw calls and triangles so far, then the last frame's triangles.
    Worker game([&] {
        auto session = std::make_shared<Session>(view.level, true, view.setup);
        view.open(*session);
        session->TimeFrames(kWarmFrames);
        return [session, eachRound = view.eachRound](const Samples&) {
            if (eachRound) eachRound(*session);
            Samples answer = session->TimeFrames(kRoundFrames);
            answer.insert(answer.end(), {double(session->Heaviest().drawCalls), double(session->Heaviest().triangles),
                                         double(session->Stats().lastDrawn.triangles)});
            return answer;
        };
    });
    // Draws as many triangles as it is asked to.
    Worker bare([&] {
        auto loop = std::make_shared<BareLoop>(view.setup.size);
        return [loop](const Samples& request) {
            Samples times;
            for (int i = 0; i < kRoundFrames; ++i) times.push_back(Milliseconds([&] { loop->Draw(int(request[0])); }));
            return times;
        };
    });

    Samples ratios, gameTimes, bareTimes, heaviest;
    for (int round = 0; round < kRounds; ++round) {
        // The game's last frame says how many triangles the bare loop draws, before or after it by turns.
        Samples gameRound, bareRound;
        if (round % 2 == 1) bareRound = bare.Run({heaviest.at(2)});
        gameRound = game.Run();
        heaviest.assign(gameRound.end() - 3, gameRound.end());
        gameRound.resize(gameRound.size() - 3);
        if (round % 2 == 0) bareRound = bare.Run({heaviest[2]});
        ratios.push_back(Median(gameRound) / Median(bareRound));
        gameTimes.insert(gameTimes.end(), gameRound.begin(), gameRound.end());
        bareTimes.insert(bareTimes.end(), bareRound.begin(), bareRound.end());
    }

    Row(view.name + ": logic a frame, 99th percentile of processor time", Percentile(logic, 0.99), 1, " ms");
    Row(view.name + ": draw calls", heaviest[0], 60);
    Row(view.name + ": triangles", heaviest[1], 60000);
    Row(view.name + ": whole frame against a bare loop", Median(ratios), 2, "×",
        fmt::format(" ({:.1f} and {:.1f} ms; rounds {:.2f} to {:.2f}×)", Median(gameTimes), Median(bareTimes),
                    std::ranges::min(ratios), std::ranges::max(ratios)));
    if (view.frameBudget) {
        Row(view.name + ": whole frame, median", Median(gameTimes), *view.frameBudget, " ms",
            fmt::format(" ({:.0f} frames a second)", 1000 / Median(gameTimes)));
    }
}

// Starting and building.

struct Start {
    /// What the bench is given to make it in a run of its own.
    std::string_view name;
    std::string_view what;
    double budget;
    int level;
    Session::Setup setup;
    bool (*isPlayable)();
};

// The board of a new player's first level is on the screen; it takes taps after its entrance, half a second of the
// game's own clock, which is waiting rather than work and is left out.
const std::array kStarts{
    Start{"board",
          "Start to the first frame of level 1's board, against a bare start",
          4,
          1,
          {},
          [] { return Service<GameplayManager>()->level != nullptr; }},
    Start{"events",
          "Start to the first frame of the home screen with every live event on, against a bare start",
          2,
          kEveryEventLevel,
          {.everyEvent = true},
          [] { return ui::FindVisible("PlayButton").has_value(); }},
};

/// From nothing to the first frame that takes a player's taps: the start named so, or a bare SDL and GL start.
double TimeStart(std::string_view name) {
    if (name == "bare") {
        std::optional<BareLoop> loop;
        return Milliseconds([&] { loop.emplace().Clear(); });
    }
    const auto start = std::ranges::find(kStarts, name, &Start::name);
    if (start == kStarts.end()) throw std::runtime_error(fmt::format("no start is called \"{}\"", name));
    std::optional<Session> session;
    return Milliseconds([&] {
        session.emplace(start->level, true, start->setup);
        session->WaitUntil(start->isPlayable);
        // A frame draws what its own logic made: a start that became playable in a frame is on the screen already.
        if (session->Stats().frames == 0) session->Step();
        session->FinishDrawing();
    });
}

/// Against a bare start, in pairs of runs of the bench of their own, each from nothing as a player's start is; the
/// medians are compared.
void MeasureStart(const Start& start) {
    constexpr int kRuns = 9;
    // Every start after a player's first finds the shaders that the first one compiled.
    Fresh({"--start", std::string(start.name)});
    Samples game, bare;
    for (int run = 0; run < kRuns; ++run) {
        game.push_back(Fresh({"--start", std::string(start.name)}).at(0));
        bare.push_back(Fresh({"--start", "bare"}).at(0));
    }
    const double time = Median(game), yardstick = Median(bare);
    Row(start.what, time / yardstick, start.budget, "×", fmt::format(" ({:.0f} and {:.0f} ms)", time, yardstick));
}

void MeasureBuilding(const View& view) {
    constexpr int kRuns = 5;
    Samples times;
    for (int run = 0; run < kRuns; ++run) {
        times.push_back(Isolated([&] {
            Session session(view.level, false, view.setup);
            session.Wait(2);
            return Samples{ProcessorMilliseconds([] { Service<Main>()->StartBaseLevel(); })};
        })[0]);
    }
    Row(view.name + ": building it, with empty pools, median processor time of 5 games", Median(times), 16, " ms",
        fmt::format(" (slowest {:.2f} ms)", std::ranges::max(times)));
}

// Memory.

void MeasurePeak(const View& level) {
    // The home screen, the shop and the level's board, each in a game of its own within one process.
    const double game = Isolated([&] {
        for (const View& view : {View{"", kHomeLevel, {}, &OpenShop}, level}) {
            Session session(view.level, true, view.setup);
            view.open(session);
            session.TimeFrames(60);
        }
        return Samples{PeakMegabytes()};
    })[0];
    const double bare = Isolated([] {
        BareLoop loop;
        for (int i = 0; i < 60; ++i) loop.Draw(50000);
        return Samples{PeakMegabytes()};
    })[0];
    Row("Resident peak above a bare window's, through the home screen, the shop and the heaviest level", game - bare,
        120, " MB", fmt::format(" ({:.0f} and {:.0f} MB)", game, bare));
}

/// Plays levels 1 to 500 of the order in one game: each is built, played for three taps, what opened over it is closed,
/// and every tenth the player goes home and comes back through Play. After 50, 250 and 500 the same level is built and
/// settled, so that the figures compare like with like. `draw` draws each level's first frame and the looks; without it
/// the figures are the game's alone, free of what the software GL driver keeps. `everyEvent` plays on a Saturday, when
/// every live event runs.
void MeasureManyLevels(bool draw, bool everyEvent = false) {
    constexpr std::array kLooks{50, 250, 500};
    constexpr int kReferenceLevel = 12;
    constexpr int kLargeLevel = 715;
    constexpr int kFigures = 6;
    const Samples numbers = Isolated([&] {
        Session session(kHomeLevel, false, {.everyEvent = everyEvent});
        session.OpenHome();
        Samples numbers;
        const auto look = [&] {
            StartLevel(kReferenceLevel);
            session.Settle();
            // A few frames, so that the buffers of what died with the last board have been let go of.
            for (int frame = 0; frame < 3 && draw; ++frame) session.Render();
            const Driver::Statistics stats = session.Stats();
            numbers.insert(numbers.end(), {double(stats.objects), double(stats.tweens), double(stats.routines),
                                           ResidentMegabytes(), HeapMegabytes(), double(stats.errors)});
        };
        if (draw) {
            // What the game makes once, at its first large world, is there at every look: the context of the second
            // thread that hands such a world over, which it makes at the first and readies while it draws alone.
            StartLevel(kLargeLevel);
            for (int frame = 0; frame < 300 && session.Stats().lastDrawn.worldThreads < 2; ++frame) {
                session.Step();
                session.Render();
            }
        }
        for (int level = 1; level <= kLooks.back(); ++level) {
            if (level % 10 == 0) {
                Service<ILevelBasedGameplayStorageAPI>()->SetLevel(level);
                Service<Main>()->ShowLaunchpad(false, false);
                // Through the walkthrough that the home screen may open with, as a player must: its overlay takes
                // every tap but the one that it asks for.
                session.OpenHome();
                session.StartLevel();
            } else {
                StartLevel(level);
            }
            session.Step();
            if (draw) session.Render();
            session.TimeFrames(60);
            // As a player would, who cannot play on under a mechanic's card or an offer.
            session.Dismiss();
            // The driver keeps the analytics events for its caller, which the game itself does not.
            session.Events();
            if (std::ranges::count(kLooks, level)) look();
        }
        return numbers;
    });
    const std::string how =
        fmt::format("{}{}", draw ? "drawn" : "not drawn", everyEvent ? ", every live event on" : "");
    // Against after 250 as well: what has grown by then and stays is what the levels between 50 and 250 brought in
    // for good, such as the effects of mechanics met there; what goes on growing is a leak.
    const auto row = [&](std::string_view what, int figure, std::string_view unit, bool againstMiddle = false) {
        const int earlier = againstMiddle ? 1 : 0;
        const double before = numbers.at(earlier * kFigures + figure), late = numbers.at(2 * kFigures + figure);
        const int digits = unit.empty() ? 0 : 1;
        Row(fmt::format("{}, levels {}: after 500 against after {}", what, how, kLooks.at(earlier)),
            late == before ? 0 : (late / before - 1) * 100, 5, " %",
            fmt::format(" ({:.{}f} and {:.{}f}{})", late, digits, before, digits, unit));
    };
    if (draw) {
        row("Live scene objects", 0, "");
        row("Live tweens", 1, "");
        row("Live routines", 2, "");
    }
    for (const bool againstMiddle : {false, true}) {
        row("Resident memory", 3, " MB", againstMiddle);
        row("Heap in use", 4, " MB", againstMiddle);
    }
    Say(fmt::format("Steps ended by an error over the 500 levels, {}: {}.", how, numbers.back()));
}

}  // namespace
}  // namespace game::bench

/// With no arguments, measures everything. Arguments name the parts to measure: `levels` (which finds the heaviest
/// shipped level), `frames`, `building`, `start`, `memory`, `many`, `many-events`; `--heaviest N` names that level
/// instead of finding it; `--view TEXT` measures only the frames of the views whose names hold that text. `--start
/// NAME` is one start, timed in a run of its own that the bench makes of itself.
int main(int argc, char** argv) {
    using namespace game::bench;
    game::Log::SetSink([](game::Log::Level, std::string_view) {});
    // A worker that dies leaves a closed pipe, which is reported as a failed measurement.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 3 && argv[1] == std::string_view("--start")) {
        Report({TimeStart(argv[2])});
        return 0;
    }

    std::set<std::string_view> parts;
    std::optional<int> named;
    std::string_view viewed;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == std::string_view("--heaviest") && i + 1 < argc) {
            named = std::stoi(argv[++i]);
        } else if (argv[i] == std::string_view("--view") && i + 1 < argc) {
            viewed = argv[++i];
        } else {
            parts.insert(argv[i]);
        }
    }
    const auto wants = [&](std::string_view part) { return parts.empty() || parts.contains(part); };

    fmt::print("| What | Measured | Budget | Met |\n|---|---|---|---|\n");
    int heaviest = named.value_or(0);
    if (!named || wants("levels")) {
        const std::vector<Surveyed> levels = Survey();
        if (!named) heaviest = Heaviest(levels).level;
        ReportSurvey(levels, Heaviest(levels));
    }

    using enum Session::BoardKind;
    const View shipped{fmt::format("Heaviest shipped level ({})", heaviest), heaviest, {}, &Session::EnterLevel};
    const View tall{fmt::format("Heaviest shipped level at 1080 × 1920 ({})", heaviest),
                    heaviest,
                    {.size = {1080, 1920}},
                    &Session::EnterLevel,
                    1000.0 / 60};
    const View crowded{"Full 10 × 10 board", kCrowdedLevel, {.board = Crowded}, &Session::EnterLevel};
    const View obstacles{
        "Full 10 × 10 board with every obstacle", kCrowdedLevel, {.board = CrowdedWithObstacles}, &Session::EnterLevel};
    const View special{"Full board of special passengers",
                       kCrowdedLevel,
                       {.board = CrowdedWithSpecialPassengers},
                       &Session::EnterLevel};
    if (wants("frames")) {
        for (const View& view :
             {shipped, tall, View{"Home map", kHomeLevel, {}, &Session::OpenHome},
              View{"Home map with every live event", game::kEveryEventLevel, {.everyEvent = true}, &OpenEventsHome},
              View{"Pass screen", game::kEveryEventLevel, {.everyEvent = true}, &OpenPass},
              View{"Wonder wheel, spinning", game::kEveryEventLevel, {.everyEvent = true}, &OpenWheel, {}, &SpinWheel},
              View{"Shop", kHomeLevel, {}, &OpenShop},
              View{"Players board of 1000 rows, scrolling", kHomeLevel, {}, &OpenLongBoard}, crowded, obstacles,
              special}) {
            if (view.name.find(viewed) != std::string::npos) MeasureView(view);
        }
    }
    if (wants("building")) {
        for (const View& view : {shipped, crowded, obstacles, special}) MeasureBuilding(view);
    }
    if (wants("start")) std::ranges::for_each(kStarts, MeasureStart);
    if (wants("memory")) MeasurePeak(shipped);
    if (wants("many")) {
        MeasureManyLevels(true);
        MeasureManyLevels(false);
    }
    if (wants("many-events")) MeasureManyLevels(true, true);
}
