/*
 * Ties one runtime to a device and commits preferences after the scene is built, after a frame and
 * at a normal end.
 */
#include "app/Game.h"

namespace game {

Game::Game(const Options& options) : device_(options), runtime_(std::in_place, options.seed, options.size) {
    if (options.compose) runtime_->GetScene().Build(options.compose);
    device_.Prefs().Commit();
}

Game::~Game() {
    // Ended before the commit below, so that what its shutdown writes is still stored.
    runtime_.reset();
    if (!killed_ && !device_.HasQuit()) device_.Prefs().Commit();
}

void Game::Frame(double seconds, const Action& draw) {
    device_.Clock().Advance(seconds);
    device_.Http().Poll();
    runtime_->Step(seconds, draw);
    device_.Prefs().Commit();
}

void Game::Kill(std::unique_ptr<Game> game) {
    if (game) game->killed_ = true;
}

}  // namespace game
