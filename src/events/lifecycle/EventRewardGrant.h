#pragma once
// The one rule by which events, quests and leaderboards grant a reward of each kind, and the places that grant them.

#include "Prelude.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/rewards/RewardData.h"

namespace game {

/// What a place that grants rewards fixes: how its coins are booked and tracked, how its boosters are sourced, and
/// whether the counters move at once (the reward is claimed on the event's own screen) or later (the reward panel
/// shows it).
struct GrantPlace {
    WalletUpdateReason reason = WalletUpdateReason::undefined;
    std::string coinSource;
    std::string boosterSource;
    bool displayAtOnce = false;
    /// Multiplier minutes also refresh the Play button's multiplier.
    bool refreshPlayButton = false;
};

/// The places, by event; an event whose folder holds all of it adds its own to this namespace there.
namespace grants {
inline const GrantPlace kWinStreakChest{WalletUpdateReason::win_streak, "win_streak", "win_streak", true, true};
inline const GrantPlace kWinStreakClosed{WalletUpdateReason::win_streak, "win_streak", "win_streak", false, true};
// The world walk's chests are opened on its own screen, whose counters move at once.
inline const GrantPlace kWorldStreak{WalletUpdateReason::win_streak, "win_streak", "win_streak", true};
// The reason list has no entry of its own for the lucky slot.
inline const GrantPlace kLuckySlot{WalletUpdateReason::wonder_wheel, "lucky_slot", "lucky_slot"};
inline const GrantPlace kDynamicQuest{WalletUpdateReason::dynamic_quest, "dynamic_quest", "dynamic"};
inline const GrantPlace kTaskEvent{WalletUpdateReason::weekly_task, "weekly_task", "weekly_task"};
// Its coins fly to the counter, which shows them as they land. It pays coins alone, so it sources no boosters.
inline const GrantPlace kEndGameLeaderboard{WalletUpdateReason::end_game_leaderboard, "end_game_leaderboard_reward",
                                            ""};
inline const GrantPlace kWeeklyLeaderboard{WalletUpdateReason::weekly_leaderboard, "weekly_leaderboard",
                                           "weekly_leaderboard"};
}  // namespace grants

/// Grants one reward line. An id that names no kind ("Lives" names unlimited lives) grants nothing and is logged;
/// bundles grant nothing.
void GrantReward(const RewardData& reward, const GrantPlace& place);
/// Line by line, in order; each line on its own.
void GrantRewards(const std::vector<RewardData>& rewards, const GrantPlace& place);
void GrantRewards(const std::vector<RewardWrapperData>& wrappers, const GrantPlace& place);

}  // namespace game
