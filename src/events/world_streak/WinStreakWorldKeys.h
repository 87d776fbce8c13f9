#pragma once
// The keys under which the world edition of the win streak keeps its progress. Players' devices hold them.

#include "Prelude.h"

namespace game::WinStreakWorldKeys {

/// Wins in a row in the stored window.
inline constexpr std::string_view kStreak = "WIN_STREAK";
/// The podium of the last chest opened, 0 before the first.
inline constexpr std::string_view kLastChest = "WIN_STREAK_LAST_CHEST";
/// 1 once the stored window's world has been walked to its end.
inline constexpr std::string_view kCompleted = "WIN_STREAK_COMPLETED";
/// The stored window: its start and end in `kDateForm`, and the name of its world.
inline constexpr std::string_view kStart = "WINSTREAK_EVENT_START";
inline constexpr std::string_view kEnd = "WINSTREAK_EVENT_END";
inline constexpr std::string_view kName = "WINSTREAK_EVENT_NAME";
inline constexpr std::string_view kDateForm = "yyyy-MM-ddTHH:mm:ss";

}  // namespace game::WinStreakWorldKeys
