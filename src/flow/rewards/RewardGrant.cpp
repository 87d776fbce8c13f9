/*
 * Pays out reward records. An id is tried first among the kinds that have no reward cell, then as
 * a `RewardUIType`; boosters, unlimited lives, multiplier time and frames are raised as events on
 * the hub, while coins and tickets go to the wallet. `GrantPlace` carries what differs between
 * givers, such as the reason and the sources passed on with coins and boosters.
 */
#include "flow/rewards/RewardGrant.h"

#include "aids/boosters/BoosterType.h"
#include "aids/lives/LifeController.h"
#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/multiply_rewards/MultiplyRewardsManager.h"

namespace game {

namespace {

constexpr int kSecondsPerMinute = 60;

std::optional<BoosterType> BoosterOf(RewardUIType type) {
    switch (type) {
        case RewardUIType::UndoBooster: return BoosterType::Undo;
        case RewardUIType::AddSlotBooster: return BoosterType::AddSlots;
        case RewardUIType::PickPassengerBooster: return BoosterType::PickPassenger;
        case RewardUIType::DoubleBusBooster: return BoosterType::DoubleBus;
        default: return std::nullopt;
    }
}

/// The kinds that no reward cell shows; true when the id was one of them.
bool GrantUnshown(const RewardData& reward, const GrantPlace& place) {
    if (reward.ID == grant_ids::kTickets) {
        Service<IWalletAPI>()->Earn(Currency::Tickets, reward.Amount, place.reason, place.displayAtOnce);
    } else if (reward.ID == grant_ids::kHearts) {
        Service<LifeController>()->IncreaseHealth(reward.Amount, place.displayAtOnce);
    } else if (reward.ID == grant_ids::kUnlimitedLivesSeconds) {
        // Already in seconds, unlike the UnlimitedLives kind, which counts minutes.
        Hub().OnLivesUnlimited.Raise(reward.Amount, place.displayAtOnce);
    } else if (reward.ID == grant_ids::kUnlimitedTickets) {
        // An amount of zero or less changes nothing, yet the id still counts as handled.
        if (reward.Amount > 0) Service<IWalletAPI>()->SetUnlimited(Currency::Tickets, true);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int CoinsEarned(int coins, const GrantPlace& place) {
    // Only works out the sum and pays nothing: 100 becomes 200 while the multiplier is active. The
    // manager is not looked up where the place has no coin bonus.
    return place.coinBonus && Service<MultiplyRewardsManager>()->IsMultiplyCoinActive() ? coins * 2 : coins;
}

void GrantReward(const RewardData& reward, const GrantPlace& place) {
    if (GrantUnshown(reward, place)) return;
    const std::optional<RewardUIType> type = ReadChestContent(reward.ID);
    if (!type) {
        Log::Warning("A reward of the unknown kind \"{}\" grants nothing", reward.ID);
        return;
    }
    if (const auto booster = BoosterOf(*type)) {
        Hub().OnAddBoosters.Raise(*booster, reward.Amount, place.boosterSource);
        return;
    }
    switch (*type) {
        case RewardUIType::Coin: {
            const auto wallet = Service<IWalletAPI>();
            // Read before earning, so that tracking gets the balance on both sides of the change;
            // an empty source leaves tracking out.
            const int before = wallet->GetBalance(Currency::Coins);
            wallet->Earn(Currency::Coins, reward.Amount, place.reason, place.displayAtOnce);
            if (!place.coinSource.empty()) {
                Service<ITrackAPI>()->TrackCoinChange(place.coinSource, before, wallet->GetBalance(Currency::Coins));
            }
            break;
        }
        case RewardUIType::UnlimitedLives:
            // The event takes seconds: 30 minutes become 1800.
            Hub().OnLivesUnlimited.Raise(reward.Amount * kSecondsPerMinute, place.displayAtOnce);
            break;
        case RewardUIType::MultiplyRewards:
            Hub().OnAddMultiplyRewardsTime.Raise(reward.Amount);
            if (place.refreshPlayButton) Hub().OnUpdateMultiplyRewardPlayButtonUI.Raise();
            break;
        case RewardUIType::ProfileFrame: Hub().OnUnlockNewProfileFrame.Raise(reward.Amount); break;
        default: break;  // Bundles are shown, never granted.
    }
}

void GrantRewards(const std::vector<RewardData>& rewards, const GrantPlace& place) {
    // An unknown kind is skipped with a warning and the rest are still granted, in order; nothing
    // is merged, so a kind listed twice is granted twice.
    for (const RewardData& reward : rewards) GrantReward(reward, place);
}

void GrantRewards(const std::vector<RewardWrapperData>& wrappers, const GrantPlace& place) {
    // The chest type plays no part in granting.
    for (const RewardWrapperData& wrapper : wrappers) GrantRewards(wrapper.Rewards, place);
}

}  // namespace game
