// Plays the game at random and kills it at random frames, then says what went wrong: see Monkey.h. Several seeds run
// in processes of their own, each on its own data folder.

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "app/CommandLine.h"
#include "drive/EveryEvent.h"
#include "monkey/Monkey.h"

namespace game {
namespace {

/// The whole report as one block of text, so that runs side by side do not mix their lines.
std::string Describe(const Monkey::Report& report, uint64_t seed) {
    // Each line carries the seed, so a line still tells its run once the reports of several seeds
    // stand in one output.
    std::string text = fmt::format(
        "seed {}: {} actions, {} kills, {} server kills, {} server restarts, {} levels won, {} lost, {} soft-lock "
        "checks, "
        "{} faults\n",
        seed, report.actions, report.kills, report.serverKills, report.serverRestarts, report.levelsWon,
        report.levelsLost, report.softLockChecks, report.faults.size());
    // The invariants are numbered from 0 without gaps up to kInvariantCount, and the same number
    // indexes the report's checks.
    for (int i = 0; i < Monkey::kInvariantCount; ++i) {
        const auto invariant = Monkey::Invariant(i);
        // A line with 0 checks and 0 faults means that the run never came to a moment where this
        // invariant could be tested, not that it held.
        text += fmt::format("seed {}: {} checked {} times, {} faults\n", seed, Monkey::NameOf(invariant),
                            report.checks.at(size_t(i)), report.FaultsOf(invariant));
    }
    for (const Monkey::Fault& fault : report.faults) text += fmt::format("seed {}: {}\n", seed, fault.what);
    return text;
}

/// Runs one seed and answers whether it found no fault.
bool RunSeed(Monkey::Options options) {
    // Read before the options are moved into the monkey, as the report needs it afterwards.
    const uint64_t seed = options.seed;
    const Monkey::Report report = Monkey(std::move(options)).Run();
    std::cout << Describe(report, seed) << std::flush;
    // Faults of the invariants named with --unchecked never enter the list, so they do not fail
    // the run.
    return report.faults.empty();
}

/// Runs each seed in a child process, at most `jobs` at once, and answers how many of them found faults or failed.
int RunSeeds(const Monkey::Options& options, int runs, int jobs) {
    // A forked child inherits a copy of whatever is still buffered here and would print it a
    // second time.
    std::cout << std::flush;
    int failed = 0;
    int running = 0;
    // Blocks until some child ends, whichever it is. A child ended by a signal has no exit status
    // and counts as failed too.
    const auto reap = [&] {
        int status = 0;
        if (wait(&status) > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) ++failed;
        --running;
    };
    for (int run = 0; run < runs; ++run) {
        // With 5 runs and 2 jobs, the third run waits here until one of the first two has ended.
        if (running == jobs) reap();
        Monkey::Options one = options;
        // Seed 7 with 3 runs gives the seeds 7, 8 and 9, in the folders seed-7, seed-8 and seed-9.
        one.seed = options.seed + uint64_t(run);
        one.dataFolder = options.dataFolder / fmt::format("seed-{}", one.seed);
        // Only the folder of the given path is kept: shots/first.png becomes shots/seed-7.png for
        // seed 7.
        if (!one.faultShot.empty()) one.faultShot.replace_filename(fmt::format("seed-{}.png", one.seed));
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("could not start a run");
        if (child == 0) {
            int status = EXIT_FAILURE;
            // An exception must not leave this block, or the child would unwind into the parent's
            // code. It leaves the status at failure instead.
            try {
                status = RunSeed(std::move(one)) ? EXIT_SUCCESS : EXIT_FAILURE;
            } catch (const std::exception& error) {
                fmt::print(stderr, "seed {}: {}\n", one.seed, error.what());
            }
            std::cout << std::flush;
            // Ends the child here, so that it neither goes on with the loop and forks runs of its
            // own nor runs the exit handlers inherited from the parent. Standard output is flushed
            // by hand above because _exit does not do it.
            _exit(status);
        }
        ++running;
    }
    while (running > 0) reap();
    return failed;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    using namespace game;

    Monkey::Options options;
    std::string config;
    int runs = 1;
    int jobs = 1;
    CLI::App app("Plays All Aboard at random, kills it at random frames, and reports each fault found.", "monkey");
    app.add_option("--data", options.dataFolder, "Folder of the saved game, which should begin empty")->required();
    app.add_option("--config", config, "JSON file of remote values; the built-in defaults without it");
    app.add_option("--seed", options.seed, "Seed of every random choice; of the first run with --runs");
    app.add_option("--actions", options.actions, "Taps, drags and waits in all, in each run")
        ->check(CLI::PositiveNumber);
    // The kills are spread evenly: 400 actions with 3 kills put them after actions 100, 200 and
    // 300, unless a win brings one forward.
    app.add_option("--kills", options.kills, "Kills at random frames, each followed by a start, in each run")
        ->check(CLI::NonNegativeNumber);
    // One of these is drawn with the seed at the first start; the starts after a kill go on from
    // the stored level.
    app.add_option("--levels", options.startLevels, "Levels that the first start may begin at")->delimiter(',');
    bool everyEvent = false;
    app.add_flag("--every-event", everyEvent,
                 "Every live event and offer on: the shipped remote values, unless --config names others, and a first "
                 "start at a level that they all reach, unless --levels names others");
    double hours = 0;
    app.add_option("--hours-on", hours,
                   "Starts the clock this many hours after noon UTC of the Saturday on which every live event runs; "
                   "32 starts it on the Sunday evening, a few hours before the weekly editions close")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--hours-away", options.hoursAway,
                   "After each kill, the player stays away for a random time of up to this many hours before the next "
                   "start, so that the events' editions close between sessions and what they owe is paid at the next")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--social-server", options.socialServer,
                 "Runs the social server beside the game, its data in DATA-social, or in seed-N-social with --runs");
    app.add_option("--server-kills", options.serverKills,
                   "Kills of the social server at random moments, each followed by a start some actions later, in "
                   "each run; implies --social-server")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--runs", runs,
                   "Runs with the seeds that follow --seed, each in a process of its own and in a folder "
                   "seed-N of --data")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", jobs, "Runs at once")->check(CLI::PositiveNumber);
    app.add_option("--fault-shot", options.faultShot,
                   "Draws the screen of the first fault to this PNG and stops there; with --runs, to seed-N.png "
                   "beside it");
    std::vector<std::string> unchecked;
    // Maps the word that opens a fault's line to its invariant. The option accepts only these
    // words, so the lookup by name further down finds each one.
    std::map<std::string, Monkey::Invariant> invariants;
    for (int i = 0; i < Monkey::kInvariantCount; ++i)
        invariants.emplace(Monkey::NameOf(Monkey::Invariant(i)), Monkey::Invariant(i));
    app.add_option("--unchecked", unchecked, "Invariants left unchecked, by the word that their faults begin with")
        ->delimiter(',')
        ->check(CLI::IsMember(invariants));
    // Progress goes to standard error, apart from the reports on standard output.
    options.log = [](std::string_view line) { std::cerr << line << std::endl; };

    return RunProgram(app, argc, argv, [&] {
        if (app.count("--config") > 0) options.remote = LoadTextTable(config);
        // A given --config wins over the shipped values, yet the start level below is still set
        // unless --levels is given as well.
        if (everyEvent && app.count("--config") == 0) options.remote = ShippedRemote();
        if (everyEvent && app.count("--levels") == 0) options.startLevels = {kEveryEventLevel};
        // The monkey looks at the server kills only while it runs a server, so without this they
        // would never happen.
        if (options.serverKills > 0) options.socialServer = true;
        // Applies with or without --every-event; at 0 hours the clock starts at the day's own
        // beginning.
        options.start = EveryEventDay().AddHours(hours);
        for (const std::string& name : unchecked) options.unchecked.insert(invariants.at(name));
        // Asks whether the option was given, not for its value: --runs 1 still plays in a child
        // process and in a seed-N folder, while a run without it plays in this process on the data
        // folder itself.
        if (app.count("--runs") == 0) {
            if (!RunSeed(options)) throw std::runtime_error("the monkey found faults");
            return;
        }
        const uint64_t first = options.seed;
        // Keeps the progress lines of runs side by side from mixing. The faults are not lost, as
        // each run's report lists them at its end.
        options.log = [](std::string_view) {};
        if (const int failed = RunSeeds(options, runs, jobs)) {
            throw std::runtime_error(fmt::format("{} of the {} runs from seed {} found faults", failed, runs, first));
        }
    });
}
