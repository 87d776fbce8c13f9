#pragma once

#include "Prelude.h"

namespace game {

/// The end game's tournament as the progression sees it: while one runs, the levels past the main order come from the
/// tournament's loop rather than from the new levels. Registered by the tournament's leaderboard.
class IEndGameTournament {
public:
    virtual ~IEndGameTournament() = default;

    /// A joined tournament runs and the player is past the first level.
    virtual bool IsEndGameLeaderBoardActive() const = 0;
};

}  // namespace game
