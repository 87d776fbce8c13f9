// Plays the game from a script on standard input: see docs/driver.md.

#include <iostream>

#include "app/CommandLine.h"
#include "drive/Commands.h"

int main(int argc, char** argv) {
    using namespace game;
    constexpr int kMaxFps = 1000;

    Driver::Options options;
    std::string config, now;
    std::vector<std::string> assignments;
    bool dev = false;

    CLI::App app("Plays All Aboard from a script: one command a line in, one line of JSON out.", "drive");
    app.add_option("--data", options.dataFolder, "Folder of the saved game")->required();
    app.add_option("--config", config, "JSON file of remote values; the built-in defaults without it");
    app.add_option("--levels", options.levelsFolder, "Folder searched first for level files")
        ->check(CLI::ExistingDirectory);
    app.add_option("--set", assignments, "Writes a preference before start-up; VALUE is JSON")->type_name("KEY=VALUE");
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option("--now", now, "Wall clock at boot, such as 2026-12-26T12:00:00Z");
    AddSizeOption(app, options.size);
    AddSocialHostOption(app, options.settings);
    app.add_option("--fps", options.fps, "Frames to a game second")->check(CLI::Range(1, kMaxFps));
    app.add_flag("--render", options.render, "Draws every frame");
    AddDevOption(app, dev);

    return RunProgram(app, argc, argv, [&] {
        // Counting the option instead of testing the text means that an explicitly empty path is
        // still loaded, not taken for the defaults.
        if (app.count("--config") > 0) options.remote = LoadTextTable(config);
        // Must follow the loading, which would replace the table that this changes.
        if (dev) OpenDeveloperGate(options.remote);
        for (const std::string& assignment : assignments) {
            const auto [key, value] = ParseAssignment(assignment);
            options.preferences[key] = value;
        }
        if (app.count("--now") > 0) {
            options.clock.start = DateTime::Parse(now, DateTime::kIso);
            // Without this check Boot would take the empty start for a missing one and quietly run
            // at the present time.
            if (!options.clock.start) throw std::runtime_error("--now: expected a time such as 2026-12-26T12:00:00Z");
        }

        Driver driver;
        driver.Boot(options);
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines, also those with only a carriage return, get no answer, so a caller that
            // matches answers to commands must not count them.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // std::endl flushes, so a caller at the other end of a pipe can read each answer
            // before it sends the next command.
            std::cout << RunCommand(driver, line) << std::endl;
        }
    });
}
