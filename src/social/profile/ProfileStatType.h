#pragma once

#include "Prelude.h"

namespace game {

/// The figures on the player's profile.
enum class ProfileStatType : int {
    BestWinStreak,
    PassengerSeated,
    FirstTryWin,
    WinRate,
    SharkChaseWon,
    WeeklyLeagueWon,
    EndGameLeagueWon,
    WonderWheelSpin,
};

}  // namespace game
