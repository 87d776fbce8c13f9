#pragma once

#include "Prelude.h"

namespace game {

/// The end game's tournament as the home screen's Play sees it: what a tap leads to for a player past the main
/// order. Registered by the tournament's leaderboard.
class IEndGamePlay {
public:
    virtual ~IEndGamePlay() = default;

    // Asked in this order.
    /// Whether the player may join now.
    virtual bool CheckEndGame() const = 0;
    /// Whether the next of the new levels is missing from this version.
    virtual bool CheckForceUpdate() const = 0;
    /// Whether the player is among the new levels that follow the main order.
    virtual bool CheckNewLevels() const = 0;
    /// Answers, on a later frame, whether the player's tournament may be joined now: the backend is reached and
    /// knows it.
    virtual void CheckTournamentOpen(std::function<void(bool isOpen)> answer) = 0;

    virtual void OpenInfoPanel() = 0;
    virtual void OpenForceUpdatePanel() = 0;
};

}  // namespace game
