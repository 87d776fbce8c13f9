#pragma once

#include "Prelude.h"

namespace game {

/// The tournament for players who have finished every level, as the home screen and its bar see it. The social
/// feature registers it.
class IEndGameAPI {
public:
    virtual ~IEndGameAPI() = default;

    /// A joined tournament runs and the player is past the first level: the home screen wears the end game's look.
    virtual bool IsEndGameLeaderBoardActive() const = 0;

    // What a tap on Play leads to, asked in this order.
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
