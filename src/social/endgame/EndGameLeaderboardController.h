#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The tournament for players who have finished every level.
/// TODO(end-game leaderboard): there is never a tournament.
class EndGameLeaderboardController : public SkippedLaunchpadStep {
public:
    bool IsEndGameLeaderBoardActive() const { return false; }
    bool IsEndGame() const { return false; }
    /// Whether Play should offer joining the tournament.
    bool CheckEndGame() const { return false; }
    /// Whether the player is among the new levels that follow the main order.
    bool CheckNewLevels() const;
    /// Whether the next of those levels is missing from this version.
    bool CheckForceUpdate() const;
    void OpenInfoPanel() {}
    void OpenForceUpdatePanel();

    int tournamentId = 0;
    int endGameTournamentCount = 0;
};

}  // namespace game
