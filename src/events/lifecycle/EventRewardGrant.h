#pragma once
// The places from which events, quests and leaderboards grant their rewards; the grant itself is the one rule of
// `flow/rewards/RewardGrant.h`.

#include "Prelude.h"
#include "flow/rewards/RewardGrant.h"

namespace game {

/// The places of the leaderboards; each live event adds its own to this namespace in its folder.
namespace grants {
// Its coins fly to the counter, which shows them as they land. It pays coins alone, so it sources no boosters.
inline const GrantPlace kEndGameLeaderboard{WalletUpdateReason::end_game_leaderboard, "end_game_leaderboard_reward",
                                            ""};
inline const GrantPlace kWeeklyLeaderboard{WalletUpdateReason::weekly_leaderboard, "weekly_leaderboard",
                                           "weekly_leaderboard"};
}  // namespace grants

}  // namespace game
