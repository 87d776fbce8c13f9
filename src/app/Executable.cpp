// The program that players run.

#include <chrono>
#include <future>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "art/Sounds.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "engine/render/Display.h"
#include "platform/desktop/Memory.h"

namespace game {
namespace {

void Play(const Game::Options& options) {
    using Clock = std::chrono::steady_clock;

    // The window opens first, and the game is built while the display readies its drawing on a thread of its own.
    // Built beside the window's opening, while the driver loads, the game took twice its time and slowed the window,
    // and the readying had nothing left to overlap.
    platform::UseLargePagesAhead();
    Display display({.title = "All Aboard", .size = options.size, .keptPrograms = UserCacheFolder("all-aboard")});
    const auto game = std::make_unique<Game>(options);
    Audio::Open();
    Haptics::Open();
    // A sound made at its first use would hold up that frame of play; they are all made beside the first frames.
    const std::future<void> synthesised = std::async(std::launch::async, sounds::SynthesiseAll);

    Clock::time_point lastFrame = Clock::now();
    while (display.PollEvents() && !game->HasQuit()) {
        const Clock::time_point now = Clock::now();
        game->Frame(std::chrono::duration<double>(now - lastFrame).count(), [&] { display.Draw(); });
        display.Present();
        lastFrame = now;
    }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    using namespace game;

    Game::Options options;
    std::filesystem::path config;
    bool dev = false;

    CLI::App app("All Aboard: get every passenger onto the bus of their colour.", "all-aboard");
    app.set_version_flag("--version", fmt::format("All Aboard {}", Device::AppVersion()));
    app.add_option("--data", options.dataFolder, "Folder of the saved game")->type_name("DIR");
    app.add_option("--config", config, "JSON file of remote values, in place of the game's own")->type_name("FILE");
    AddSizeOption(app, options.size);
    AddSocialHostOption(app, options.settings);
    AddDevOption(app, dev);

    return RunProgram(app, argc, argv, [&] {
        options.remote = LoadTextTable(app.count("--config") > 0 ? config : Assets::Path("config/remote.json"));
        if (dev) OpenDeveloperGate(options.remote);
        if (app.count("--data") == 0) options.dataFolder = UserDataFolder(app.get_name());
        options.seed = uint64_t(WallClock({}).UtcNow().Ticks());
        Play(options);
    });
}
