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

/// What a statistic is called and where it is kept.
struct ProfileStat {
    /// As the tab's configuration and the developers' page list it.
    std::string_view name;
    /// Where it is stored.
    std::string_view key;
    /// The tab's row: its icon and the name it shows.
    std::string_view icon;
    std::string_view label;
};

/// In the order of the statistics.
inline constexpr std::array<ProfileStat, 8> kProfileStats{{
    {"BestWinStreak", "best_win_streak_stat", "flame", "Best win streak"},
    {"PassengerSeated", "passenger_seated_stat", "passenger", "Passengers seated"},
    {"FirstTryWin", "first_try_win_stat", "star", "First try wins"},
    {"WinRate", "win_rate_stat", "pie", "Win rate"},
    {"SharkChaseWon", "shark_chase_win_stat", "shark", "Shark chases won"},
    {"WeeklyLeagueWon", "weekly_league_won_stat", "trophy", "Weekly leagues won"},
    {"EndGameLeagueWon", "end_game_league_won_stat", "crown", "Tournaments won"},
    {"WonderWheelSpin", "wonder_wheel_spin_stat", "symbol_star", "Wheel spins"},
}};

/// The statistic's entry; every statistic has one.
constexpr const ProfileStat& StatOf(ProfileStatType type) {
    return kProfileStats.at(size_t(type));
}

/// The names of all the statistics, in their order.
inline std::vector<std::string> ProfileStatNames() {
    std::vector<std::string> names;
    for (const ProfileStat& stat : kProfileStats) names.emplace_back(stat.name);
    return names;
}

}  // namespace game
