#pragma once
// The one rule by which every reward, bundle and prize is granted: events, offers, purchases, leaderboards and aids
// all pay through it, each from a place of its own.

#include "Prelude.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/rewards/RewardData.h"

namespace game {

/// What a place that grants rewards fixes: how its coins are booked and tracked, how its boosters are sourced, and
/// whether the counters move at once (the reward is claimed on the feature's own screen) or later (the reward panel
/// shows it).
struct GrantPlace {
    WalletUpdateReason reason = WalletUpdateReason::undefined;
    /// The source under which each coin grant reports its change; none where the place reports one change for several
    /// grants itself, as a level's claims do.
    std::string coinSource;
    std::string boosterSource;
    bool displayAtOnce = false;
    /// Multiplier minutes also refresh the Play button's multiplier.
    bool refreshPlayButton = false;
    /// The double-coins period doubles the coins earned here (`CoinsEarned`).
    bool coinBonus = false;
};

/// The ids of what is paid but never shown in a reward cell: purchases and the world streak's chests give them.
namespace grant_ids {
inline constexpr std::string_view kTickets = "Tickets";
/// Lives added to the hearts, as a refill would.
inline constexpr std::string_view kHearts = "Hearts";
/// Unlimited lives counted in seconds, where a reward cell's "UnlimitedLives" counts minutes.
inline constexpr std::string_view kUnlimitedLivesSeconds = "UnlimitedLivesSeconds";
/// Tickets without end; the amount only has to be above 0.
inline constexpr std::string_view kUnlimitedTickets = "UnlimitedTickets";
}  // namespace grant_ids

/// The coins that `coins` earned at `place` come to: twice as many while the double-coins period runs and the place
/// takes part, else as many. The one place where the bonus is applied: a place reads it once, in the frame that fixes
/// its amount, keeps the result as what it shows or multiplies further, and pays it with `GrantReward`, which never
/// doubles.
int CoinsEarned(int coins, const GrantPlace& place);

/// Grants one reward line: a `RewardUIType` by name, or one of `grant_ids`. An id that names no kind ("Lives" names
/// unlimited lives) grants nothing and is logged; bundles grant nothing.
void GrantReward(const RewardData& reward, const GrantPlace& place);
/// Line by line, in order; each line on its own.
void GrantRewards(const std::vector<RewardData>& rewards, const GrantPlace& place);
void GrantRewards(const std::vector<RewardWrapperData>& wrappers, const GrantPlace& place);

}  // namespace game
