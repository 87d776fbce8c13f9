#pragma once
// What the game's executable and the development tools share of their command lines.

#include <CLI/CLI.hpp>

#include "Prelude.h"
#include "platform/Device.h"

namespace game {

/// Adds --size WIDTHxHEIGHT.
inline void AddSizeOption(CLI::App& app, Vec2Int& size) {
    constexpr int kMinSide = 64;
    constexpr int kMaxSide = 8192;
    const auto store = [&size](std::pair<int, int> sides) { size = {sides.first, sides.second}; };
    app.add_option_function<std::pair<int, int>>("--size", store, "Size in pixels, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(kMinSide, kMaxSide).description(""))
        ->type_name("WIDTHxHEIGHT");
}

/// Adds --social-host URL: where the social backend answers; without it the game plays offline.
inline void AddSocialHostOption(CLI::App& app, TextTable& settings) {
    app.add_option_function<std::string>(
           "--social-host", [&settings](const std::string& url) { settings["social_host"] = url; },
           "Address of the social backend, such as http://127.0.0.1:8080")
        ->type_name("URL");
}

/// Adds --dev: the remote switch "ENABLE_DEV_TOOLS" on top of the other remote values, which opens the developer gate.
inline void AddDevOption(CLI::App& app, bool& dev) {
    app.add_flag("--dev", dev, "Opens the developer tools");
}

/// Turns the developer tools on over whatever remote values were given.
inline void OpenDeveloperGate(TextTable& remote) {
    remote["ENABLE_DEV_TOOLS"] = "true";
}

/// Reads the command line, calls `run` and answers the exit status. Any fault becomes one line on standard error.
inline int RunProgram(CLI::App& app, int argc, char** argv, const Action& run) {
    try {
        app.parse(argc, argv);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace game
