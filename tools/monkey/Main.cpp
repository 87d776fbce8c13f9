// Plays the game at random and kills it at random frames, then says what went wrong: see Monkey.h.

#include <iostream>

#include "app/CommandLine.h"
#include "monkey/Monkey.h"

int main(int argc, char** argv) {
    using namespace game;

    Monkey::Options options;
    std::string config;
    CLI::App app("Plays All Aboard at random, kills it at random frames, and reports each fault found.", "monkey");
    app.add_option("--data", options.dataFolder, "Folder of the saved game, which should begin empty")->required();
    app.add_option("--config", config, "JSON file of remote values; the built-in defaults without it");
    app.add_option("--seed", options.seed, "Seed of every random choice");
    app.add_option("--actions", options.actions, "Taps, drags and waits in all")->check(CLI::PositiveNumber);
    app.add_option("--kills", options.kills, "Kills at random frames, each followed by a start")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--levels", options.startLevels, "Levels that the first start may begin at")->delimiter(',');
    app.add_option("--fault-shot", options.faultShot,
                   "Draws the screen of the first fault to this PNG and stops there");
    options.log = [](std::string_view line) { std::cerr << line << std::endl; };

    return RunProgram(app, argc, argv, [&] {
        if (app.count("--config") > 0) options.remote = LoadTextTable(config);
        const Monkey::Report report = Monkey(options).Run();
        std::cout << fmt::format("{} actions, {} kills, {} levels won, {} lost, {} soft-lock checks, {} faults\n",
                                 report.actions, report.kills, report.levelsWon, report.levelsLost,
                                 report.softLockChecks, report.faults.size());
        for (const std::string& fault : report.faults) std::cout << fault << "\n";
        if (!report.faults.empty()) throw std::runtime_error("the monkey found faults");
    });
}
