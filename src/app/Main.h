#pragma once

#include "Prelude.h"

namespace game {

/// Starts the game, then runs the loop between the home screen and the board.
class Main : public Component {
public:
    /// Starts the current level; goes home instead, at no cost, when its files cannot be played.
    void StartBaseLevel();
    void ShowLaunchpad(bool isFirstView, bool isLevelWin);

private:
    void OnCreate() override;
    void Start() override;

    /// Lets each feature settle the level that the previous session left unfinished.
    Routine BeginSession();
    Routine CheckWasLevelOnGoing();
    /// Completes the win that the previous session had not yet handed over, then opens the first screen.
    Routine CompletePendingWin();
    /// The first level on a fresh start, the home screen otherwise.
    void OpenFirstScreen();
    void HandleFailedLevel(bool skipLaunchpad);
    void HandleExitRequested() { HandleFailedLevel(false); }
    void HandleAllCharactersMovedIntoBus();
    void HandleCompletionClosed();
};

void InstallMain();

}  // namespace game
