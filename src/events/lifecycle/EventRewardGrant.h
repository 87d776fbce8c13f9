#pragma once
// The places from which events, quests and leaderboards grant their rewards; the grant itself is the one rule of
// `flow/rewards/RewardGrant.h`.

#include "Prelude.h"
#include "flow/rewards/RewardGrant.h"

namespace game {

/// The places, by event; an event whose folder holds all of it adds its own to this namespace there.
namespace grants {
inline const GrantPlace kWinStreakChest{WalletUpdateReason::win_streak, "win_streak", "win_streak", true, true};
inline const GrantPlace kWinStreakClosed{WalletUpdateReason::win_streak, "win_streak", "win_streak", false, true};
// The world walk's chests are opened on its own screen, whose counters move at once.
inline const GrantPlace kWorldStreak{WalletUpdateReason::win_streak, "win_streak", "win_streak", true};
inline const GrantPlace kDynamicQuest{WalletUpdateReason::dynamic_quest, "dynamic_quest", "dynamic"};
inline const GrantPlace kTaskEvent{WalletUpdateReason::weekly_task, "weekly_task", "weekly_task"};
// Its coins fly to the counter, which shows them as they land. It pays coins alone, so it sources no boosters.
inline const GrantPlace kEndGameLeaderboard{WalletUpdateReason::end_game_leaderboard, "end_game_leaderboard_reward",
                                            ""};
inline const GrantPlace kWeeklyLeaderboard{WalletUpdateReason::weekly_leaderboard, "weekly_leaderboard",
                                           "weekly_leaderboard"};
}  // namespace grants

}  // namespace game
