// Level files are read and built into a board. A text that is not a sound level is refused by the reader; one that it
// accepts builds a board that takes its first taps without a step ending in an exception.

#include <cstdlib>
#include <iostream>

#include "board/gameplay/GameplayManager.h"
#include "board/level/LevelFile.h"
#include "core/registry/ServiceLocator.h"
#include "drive/Driver.h"
#include "fuzz/BootedGame.h"

namespace {

using namespace game;

constexpr int kTaps = 3;
constexpr int kLevelIndex = 2;

/// One game for the whole run, as booting takes far longer than building a board.
Driver& SharedGame() {
    static Driver& driver = []() -> Driver& {
        Driver::Options options;
        options.preferences["LEVEL"] = kLevelIndex;
        return fuzz::BootForTheRun("fuzz-level", std::move(options), 3);
    }();
    return driver;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelConfig config;
    try {
        config = ParseLevelFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const LevelFileError&) {
        return 0;
    }

    Driver& game = SharedGame();
    const int errorsBefore = game.Stats().errors;
    Service<GameplayManager>()->StartLevel({std::make_shared<LevelConfig>(config)}, kLevelIndex);
    game.Step(10);
    int taps = 0;
    const Json board = game.Board();
    for (const Json& cell : board["cells"].AsArray()) {
        if (taps == kTaps) break;
        if (!cell["free"].AsBool()) continue;
        game.TapCell(cell["x"].AsInt(), cell["y"].AsInt());
        ++taps;
    }
    game.Wait(2);
    if (game.Stats().errors != errorsBefore) {
        std::cerr << "a step ended in an exception on this level\n";
        std::abort();
    }
    return 0;
}
