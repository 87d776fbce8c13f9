#pragma once

#include "Prelude.h"
#include "app/GameScene.h"
#include "engine/Runtime.h"
#include "platform/Device.h"

namespace game {

/// One run of the game, from boot to shutdown, with or without a window. Another may be booted after it.
class Game {
public:
    struct Options : Device::Options {
        uint64_t seed = 1;
        Vec2Int size{540, 960};
        Action compose = ComposeGameScene;
    };

    /// Throws `std::runtime_error` with one plain line when the data folder cannot be used.
    explicit Game(const Options& options);
    /// Sends the quit step and stores what it wrote.
    ~Game();

    /// Runs one frame and commits what it wrote to the preference store.
    void Frame(double seconds, const Action& draw = {});
    /// The game has asked to end; its last frame's writes are stored, and nothing after them.
    bool HasQuit() const { return device_.HasQuit(); }
    /// Ends the run as a killed process would: nothing written since the last frame is stored.
    static void Kill(std::unique_ptr<Game> game);

private:
    Device device_;
    std::optional<Runtime> runtime_;
    bool killed_ = false;
};

}  // namespace game
