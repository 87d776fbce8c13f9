// Makes, checks and proves the level files: see docs/levels.md.

#include "Checks.h"
#include "Maker.h"
#include "Plot.h"
#include "Proof.h"
#include "app/CommandLine.h"
#include "board/level/LevelFile.h"

#include <mutex>

namespace {

using namespace levels;
namespace fs = std::filesystem;

// Check, prove and list always plan from this seed; only make can be given another.
constexpr uint64_t kDefaultSeed = 2026;
constexpr int kDefaultThreads = 4;

// The defaults are relative, so they resolve against the working directory. The command line can
// change all of them but unproven, and main compares levels with its default to see whether
// another folder was chosen.
struct Paths {
    fs::path levels = "assets/Levels";
    fs::path config = "assets/config/remote.json";
    fs::path solutions = "tools/levels/solutions.jsonl";
    /// The levels, power-ups and seeds on which no win has been found yet with the power-up chosen: "ID POWER-UP SEED"
    /// a line.
    fs::path unproven = "tools/levels/unproven.txt";
};

/// The key of a failure with a power-up chosen, "ID POWER-UP SEED", or none for one without.
std::optional<std::string> UnprovenKey(const std::string& failure) {
    int id = 0, level = 0, powerUp = 0, seed = 0;
    // All four numbers must be read. "12 (level 7) with power-up 3, seed 5" gives "12 3 5"; a
    // failure without a power-up stops matching after the level and gives none. The pattern has to
    // stay in step with the text of the failures that Prove returns.
    if (std::sscanf(failure.c_str(), "%d (level %d) with power-up %d, seed %d", &id, &level, &powerUp, &seed) != 4)
        return std::nullopt;
    return fmt::format("{} {} {}", id, powerUp, seed);
}

// The carriage return rewrites one line of the terminal until the last step ends it. It goes to
// stderr, so that the results on stdout can be piped without it.
void Progress(std::string_view what, int done, int total) {
    fmt::print(stderr, "\r{} {}/{}", what, done, total);
    if (done == total) fmt::print(stderr, "\n");
}

// The map points into the given list, which must outlive it and must not grow meanwhile. Should
// two plans share an id, the later one stays.
std::map<int, const LevelPlan*> ById(const std::vector<LevelPlan>& plans) {
    std::map<int, const LevelPlan*> byId;
    for (const LevelPlan& plan : plans) byId[plan.id] = &plan;
    return byId;
}

/// A winning order for a file made by hand, from the first winning run of the simple player.
std::optional<Solution> FindSolution(const LevelConfig& level, const LevelPlan& plan) {
    std::optional<std::vector<Vec2Int>> taps = FindWinningTaps(level, plan.bench);
    if (!taps) return std::nullopt;
    return Solution{.id = plan.id, .taps = std::move(*taps)};
}

// Picks the plans, makes their levels in parallel, then compares and writes them on one thread in
// the order of the plans. Which of two equal boards is made again thus does not depend on which
// thread finished first.
void Make(const Paths& paths, uint64_t seed, int threads, const std::vector<int>& onlyIds, int first, int last) {
    const std::vector<LevelPlan> plans = PlanAll(seed);
    // The whole file of solutions is written again at the end, so the old ones are read first;
    // otherwise a run limited to a few ids would lose the rest.
    std::map<int, Solution> solutions = ReadSolutions(paths.solutions);

    std::vector<const LevelPlan*> chosen;
    int waiting = 0;
    for (const LevelPlan& plan : plans) {
        // A plan has to pass both filters, the ids and the range of levels, whose two ends are
        // included. An empty list of ids lets every plan through.
        if (!onlyIds.empty() && std::ranges::find(onlyIds, plan.id) == onlyIds.end()) continue;
        if (plan.level < first || plan.level > last) continue;
        if (plan.handMade) {
            // A file made by hand is never overwritten here. Its solution is searched for only
            // when none is stored, so an entry has to be removed before it is searched for again.
            if (!solutions.contains(plan.id)) {
                const LevelConfig level = ParseLevelFile(ReadText(paths.levels / fmt::format("{}.json", plan.id)));
                if (auto found = FindSolution(level, plan)) solutions[plan.id] = std::move(*found);
            }
            continue;
        }
        // A plan without mechanics counts as playable, since all_of holds for an empty list.
        const bool isPlayable = std::ranges::all_of(plan.mechanics, &Mechanic::IsPlayed);
        if (isPlayable) {
            chosen.push_back(&plan);
        } else {
            ++waiting;
        }
    }

    // One slot per chosen plan, sized before the threads start: each job writes only its own slot,
    // so no lock is needed.
    std::vector<std::optional<MadeLevel>> made(chosen.size());
    // A plan that finds no layout, or none inside its band, tries again with other draws; failing that, it keeps the
    // first level it made.
    constexpr uint64_t kRetries = 8;
    RunParallel(
        int(chosen.size()), threads,
        [&](int i) {
            const LevelPlan& plan = *chosen[size_t(i)];
            std::optional<MadeLevel>& level = made[size_t(i)];
            for (uint64_t salt = 0; salt < kRetries; ++salt) {
                // The salts here are 0, 101, 202 and so on up to 707. Apart from the first try
                // they stay clear of 1 to 19, which the search for a distinct board uses below.
                std::optional<MadeLevel> candidate = MakeLevel(plan, salt * 101);
                if (!candidate) continue;
                // Worked out before the candidate is moved from on the next line.
                const bool holds = plan.band.Holds(candidate->rating.winRate);
                if (!level || holds) level = std::move(candidate);
                if (holds) break;
            }
        },
        [&](int done) { Progress("made", done, int(chosen.size())); });

    // Boards must differ from every other file, those kept included.
    std::map<std::string, int> keys;
    for (const int id : FileIds(paths.levels)) {
        // A file about to be replaced is left out, or a level made again just as it was would
        // count as a copy of itself.
        const bool remade = std::ranges::any_of(chosen, [&](const LevelPlan* plan) { return plan->id == id; });
        if (!remade) keys.emplace(BoardKey(ParseLevelFile(ReadText(paths.levels / fmt::format("{}.json", id)))), id);
    }
    int inBand = 0, failed = 0;
    for (size_t i = 0; i < chosen.size(); ++i) {
        const LevelPlan& plan = *chosen[i];
        // The test itself registers the board: emplace fails when the key is taken, and only then
        // is the level made again, at most 19 times. A remake that finds nothing empties the slot,
        // which ends the loop and counts the plan as failed below.
        for (uint64_t salt = 1; made[i] && !keys.emplace(BoardKey(made[i]->level), plan.id).second && salt < 20;
             ++salt) {
            made[i] = MakeLevel(plan, salt);
        }
        // Nothing is written for a failed plan, so a file and a solution from an earlier run stay
        // as they were.
        if (!made[i]) {
            ++failed;
            std::vector<std::string_view> names;
            for (const Mechanic* mechanic : plan.mechanics) names.push_back(mechanic->Name());
            fmt::print(stderr, "{} (level {}): no layout fits {}\n", plan.id, plan.level, fmt::join(names, ", "));
            continue;
        }
        inBand += plan.band.Holds(made[i]->rating.winRate);
        WriteText(paths.levels / fmt::format("{}.json", plan.id), WriteLevelFile(made[i]->level) + "\n");
        // Replaced together with the file, because the taps belong to exactly the level just
        // written.
        solutions[plan.id] = {plan.id, made[i]->taps};
    }

    std::vector<Solution> ordered;
    // Going through the plans sorts the solutions in their order and drops those whose id no
    // longer has a plan.
    for (const LevelPlan& plan : plans) {
        if (const auto found = solutions.find(plan.id); found != solutions.end()) ordered.push_back(found->second);
    }
    WriteSolutions(paths.solutions, ordered);
    fmt::print("made {} files, {} inside their band; {} failed; {} wait for mechanics that the game does not play\n",
               chosen.size() - size_t(failed), inBand, failed, waiting);
}

// Checks each file by itself in parallel, then the set as a whole. Only faults decide the exit
// code; a level outside its band is printed but does not fail the run.
int Check(const Paths& paths, const std::vector<fs::path>& files, bool complete, const std::string& plot, int threads) {
    const std::vector<LevelPlan> plans = PlanAll(kDefaultSeed);
    const auto byId = ById(plans);
    const std::map<int, Solution> solutions = ReadSolutions(paths.solutions);

    std::vector<fs::path> paths_ = files;
    if (paths_.empty()) {
        for (const int id : FileIds(paths.levels)) paths_.push_back(paths.levels / fmt::format("{}.json", id));
    }
    std::vector<FileReport> reports(paths_.size());
    std::map<int, std::string> keys;
    std::mutex lock;
    RunParallel(
        int(paths_.size()), threads,
        [&](int i) {
            const fs::path& path = paths_[size_t(i)];
            const std::string stem = path.stem().string();
            // "12.json" gives 12 and "draft.json" gives -1. The test for an empty stem is needed
            // because all_of holds for an empty text, on which stoi would throw. An id without a
            // plan or solution passes null to CheckFile.
            const int id = std::ranges::all_of(stem, [](char c) { return std::isdigit(c); }) && !stem.empty()
                               ? std::stoi(stem)
                               : -1;
            const auto plan = byId.find(id);
            const auto solution = solutions.find(id);
            const std::string text = ReadText(path);
            reports[size_t(i)] = CheckFile(text, id, plan == byId.end() ? nullptr : plan->second,
                                           solution == solutions.end() ? nullptr : &solution->second);
            reports[size_t(i)].name = path.string();
            if (reports[size_t(i)].faults.empty()) {
                // The reports have a slot per file, but this map is shared by all the threads, so
                // inserting needs the lock.
                const std::scoped_lock guard(lock);
                keys[id] = BoardKey(ParseLevelFile(text));
            }
        },
        [&](int done) { Progress("checked", done, int(paths_.size())); });

    int faults = 0;
    for (const FileReport& report : reports) {
        for (const std::string& fault : report.faults) {
            if (report.level > 0) {
                fmt::print("{} (level {}): {}\n", report.id, report.level, fault);
            } else {
                fmt::print("{}: {}\n", report.name, fault);
            }
            ++faults;
        }
    }
    // The demand for completeness counts only when the whole folder is checked; with files named
    // on the command line the flag has no effect, as the reports then cover just those.
    std::vector<std::string> setFaults = CheckSet(reports, plans, keys, complete && files.empty());
    if (files.empty()) {
        for (std::string& fault : CheckUnlockBar(ReadText(paths.config))) setFaults.push_back(std::move(fault));
    }
    for (const std::string& fault : setFaults) {
        fmt::print("{}\n", fault);
        ++faults;
    }
    int rated = 0, inBand = 0;
    for (const FileReport& report : reports) {
        rated += report.rating.has_value();
        inBand += report.inBand;
        // Not a fault while most levels hold their band, but worth a look.
        if (report.rating && !report.inBand) {
            fmt::print("{} (level {}): the simple player wins {:.0f} %, outside its band\n", report.id, report.level,
                       report.rating->winRate * 100);
        }
    }
    fmt::print("{} files, {} rated, {} inside their band, {} faults\n", reports.size(), rated, inBand, faults);
    // Drawn whether or not there were faults.
    if (!plot.empty()) WriteText(plot, DifficultyPlot(reports));
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Replays each stored solution as it stands and, unless told otherwise, with power-ups chosen. The
// cases point into plans, solutions and levels, which therefore have to stay unchanged until the
// last use of the cases.
int ProveAll(const Paths& paths, ProofOptions options, bool withPowerUps, const std::vector<int>& ids) {
    const std::vector<LevelPlan> plans = PlanAll(kDefaultSeed);
    const std::map<int, Solution> solutions = ReadSolutions(paths.solutions);
    std::vector<ProofCase> cases;
    // Each case points at its level file, so the list of files does not move.
    std::deque<LevelConfig> levels;
    int plain = 0;
    std::set<std::string> withheld;
    for (const LevelPlan& plan : plans) {
        const auto found = solutions.find(plan.id);
        // A plan without a stored solution is passed over silently; it is neither replayed nor
        // counted as a failure.
        if (found == solutions.end() || (!ids.empty() && std::ranges::find(ids, plan.id) == ids.end())) continue;
        cases.push_back({&plan, &found->second});
        ++plain;
        if (!withPowerUps) continue;
        const LevelConfig& level =
            levels.emplace_back(ParseLevelFile(ReadText(paths.levels / fmt::format("{}.json", plan.id))));
        std::ranges::copy(PowerUpCases(plan, found->second, level), std::back_inserter(cases));
        for (const int id : level.withheldPowerUps) {
            fmt::print("withheld: {} (level {}), power-up {}\n", plan.id, plan.level, id);
            // The space at the end keeps the prefix exact: "12 3 " matches the key "12 3 5" but
            // not "12 30 5".
            withheld.insert(fmt::format("{} {} ", plan.id, id));
        }
    }
    const std::vector<std::string> failures = Prove(cases, options, [&](int done) {
        Progress(fmt::format("replayed at {} frames a second", options.fps), done, int(cases.size()));
    });
    // The cases already named as unproven are told apart from new failures, which alone fail the proof.
    std::set<std::string> named;
    // Without power-ups the list is not read, so no key is named and the notes about outdated
    // lines below do not appear.
    if (withPowerUps && fs::exists(paths.unproven)) {
        std::istringstream lines(ReadText(paths.unproven));
        for (std::string line; std::getline(lines, line);) {
            // Lines are compared as whole texts with the keys, so an entry needs single spaces and
            // nothing after the seed. Empty lines and those starting with # are skipped.
            if (!line.empty() && line.front() != '#') named.insert(line);
        }
    }
    int fresh = 0, stillUnproven = 0;
    std::set<std::string> failed;
    for (const std::string& failure : failures) {
        const std::optional<std::string> key = UnprovenKey(failure);
        if (key) failed.insert(*key);
        // A failure without a key, that is one without a power-up, can never be excused by the
        // list and always counts as new.
        const bool isNamed = key && named.contains(*key);
        fmt::print("{}{}\n", isNamed ? "unproven: " : "", failure);
        ++(isNamed ? stillUnproven : fresh);
    }
    for (const std::string& key : named) {
        // A named case that did not fail has only won if this run replayed it; with --ids most of
        // the list may not have been tried. The test for an empty list of power-ups also guards
        // the call of front.
        const bool wasReplayed = std::ranges::any_of(cases, [&](const ProofCase& replay) {
            return !replay.powerUps.empty() &&
                   fmt::format("{} {} {}", replay.plan->id, replay.powerUps.front(), replay.seed) == key;
        });
        if (wasReplayed && !failed.contains(key)) {
            fmt::print("{} now wins: take it off {}\n", key, paths.unproven.string());
        }
        if (std::ranges::any_of(withheld, [&](const std::string& prefix) { return key.starts_with(prefix); })) {
            fmt::print("{} is withheld: take it off {}\n", key, paths.unproven.string());
        }
    }
    fmt::print(
        "{} of {} replays win in the game at {} frames a second: {} solutions as they stand, {} with a "
        "power-up chosen; {} named as unproven, {} new failures; {} power-ups withheld from their levels\n",
        cases.size() - failures.size(), cases.size(), options.fps, plain, int(cases.size()) - plain, stillUnproven,
        fresh, withheld.size());
    // Outdated lines in the list are only reported; they do not fail the proof.
    return fresh == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace game;
    CLI::App app("Makes, checks and proves the level files of All Aboard.", "levels");
    // Exactly one subcommand is required, so just one of the branches in the lambda below runs.
    app.require_subcommand(1);
    // CLI11 keeps references to the variables bound here and below and fills them while parsing,
    // so they must live until RunProgram returns.
    Paths paths;
    int threads = kDefaultThreads;
    app.add_option("--levels", paths.levels, "Folder of the level files")->capture_default_str();
    app.add_option("--config", paths.config, "The remote values that the game ships with")->capture_default_str();
    app.add_option("--solutions", paths.solutions, "File of the winning taps")->capture_default_str();
    app.add_option("--threads", threads, "Threads to work on")->capture_default_str()->check(CLI::Range(1, 256));

    CLI::App* make = app.add_subcommand("make", "Makes the files whose mechanics the game plays");
    uint64_t seed = kDefaultSeed;
    std::vector<int> ids;
    // By default the range has no upper end in practice.
    int first = 1, last = INT_MAX;
    make->add_option("--seed", seed, "Seed of every choice")->capture_default_str();
    make->add_option("--ids", ids, "Only these files")->delimiter(',');
    make->add_option("--first", first, "Only levels from this one");
    make->add_option("--last", last, "Only levels up to this one");

    CLI::App* check = app.add_subcommand("check", "Says what is wrong with level files");
    std::vector<fs::path> files;
    bool complete = false;
    std::string plot;
    check->add_option("files", files, "Files to check; every file of the folder without any")->check(CLI::ExistingFile);
    check->add_flag("--complete", complete, "Also require a file for every level of the orders");
    check->add_option("--plot", plot, "Draws the measured difficulty to this SVG file");

    CLI::App* prove = app.add_subcommand("prove", "Replays every solution through the game");
    ProofOptions proof{.jobs = kDefaultThreads};
    std::string gameLevels;
    prove->add_option("--drive", proof.drive, "The game's driver")->required()->check(CLI::ExistingFile);
    prove->add_option("--jobs", proof.jobs, "Drivers at once")->capture_default_str();
    prove->add_option("--fps", proof.fps, "Frames to a game second")->capture_default_str();
    bool plainOnly = false;
    prove->add_flag("--plain", plainOnly, "Only the solutions as they stand, with no power-up chosen");
    std::vector<int> proveIds;
    prove->add_option("--ids", proveIds, "Only these files")->delimiter(',');

    app.add_subcommand("list", "Lists the level numbers and ids of the files that exist, in order of play");

    int status = EXIT_SUCCESS;
    const int ran = RunProgram(app, argc, argv, [&] {
        if (app.got_subcommand("list")) {
            const std::vector<int> ids = FileIds(paths.levels);
            for (const LevelPlan& plan : PlanAll(kDefaultSeed)) {
                // The binary search needs FileIds to return ascending ids. The plans set the order
                // of the output, and those without a file are left out.
                if (std::ranges::binary_search(ids, plan.id)) fmt::print("{} {}\n", plan.level, plan.id);
            }
        }
        if (make->parsed()) Make(paths, seed, threads, ids, first, last);
        if (check->parsed()) status = Check(paths, files, complete, plot, threads);
        if (prove->parsed()) {
            // Only a folder other than the default is handed on; otherwise the proof's own setting
            // stands. Paths compare by their text, so "./assets/Levels" counts as another folder.
            if (paths.levels != Paths{}.levels) proof.levels = paths.levels;
            status = ProveAll(paths, proof, !plainOnly, proveIds);
        }
    });
    // A failure of RunProgram itself comes first; otherwise the result of check or prove becomes
    // the exit code.
    return ran != EXIT_SUCCESS ? ran : status;
}
