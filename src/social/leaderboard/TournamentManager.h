#pragma once

#include "Prelude.h"

namespace game {

struct Tournament {
    int id = 0;
};

/// The client of the social backend's tournaments.
/// TODO(leaderboard): always switched off.
class TournamentManager : public Component {
public:
    static void IsOnline(std::function<void(bool)> onResult) { Call(onResult, false); }
    static std::optional<Tournament> GetTournamentById(int /*tournamentId*/) { return {}; }
};

}  // namespace game
