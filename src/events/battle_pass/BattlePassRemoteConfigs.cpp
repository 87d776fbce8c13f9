/*
 * Reads the pass's remote settings, supplies the built-in tiers and answers lookups by tier. Costs
 * come from the free track alone, so KeepSense mends only that list and the cost lookup goes
 * through Tier with the free track.
 */
#include "events/battle_pass/BattlePassRemoteConfigs.h"

#include "core/config/RemoteValues.h"
#include "flow/rewards/RewardData.h"

namespace game {

std::vector<RewardData> ToRewardData(const std::vector<BattlePassRewardConfig>& lines) {
    std::vector<RewardData> rewards;
    for (const BattlePassRewardConfig& line : lines) rewards.push_back({line.ID, line.Amount});
    return rewards;
}

std::vector<BattlePassTierConfig> DefaultBattlePassTiers() {
    const auto tier = [](std::string chest, std::vector<BattlePassRewardConfig> rewards) {
        return BattlePassTierConfig{.Reward = {std::move(chest), std::move(rewards)}};
    };
    // No tier names a cost, so each has the default of 2 tickets. Tier 0 is open already, which
    // makes 5 x 2 = 10 tickets for the whole list.
    return {
        tier("None", {{"Coin", 100}}),
        tier("Tier1", {{"Coin", 300}, {"UndoBooster", 5}}),
        tier("None", {{"PickPassengerBooster", 2}}),
        tier("None", {{"AddSlotBooster", 3}}),
        tier("Tier2", {{"Coin", 500}, {"Lives", 5}}),
        tier("Tier3", {{"Coin", 1200}, {"PickPassengerBooster", 5}}),
    };
}

void BattlePassRemoteConfigs::KeepSense() {
    // Tier 0 is open from the start, so its cost is never read.
    for (size_t tier = 1; tier < RewardListFree.size(); ++tier) {
        if (RewardListFree[tier].UnlockTicketAmount > 0) continue;
        Log::Error("The battle pass's tier {} costs no ticket, so it costs the built-in {}", tier,
                   BattlePassTierConfig{}.UnlockTicketAmount);
        RewardListFree[tier].UnlockTicketAmount = BattlePassTierConfig{}.UnlockTicketAmount;
    }
}

int BattlePassRemoteConfigs::GetNextTierUnlockCurrencyCount(int completedStep) const {
    const BattlePassTierConfig* tier = Tier(completedStep, false);
    return tier ? tier->UnlockTicketAmount : 0;
}

const BattlePassTierConfig* BattlePassRemoteConfigs::Tier(int index, bool isPremium) const {
    const std::vector<BattlePassTierConfig>& track = isPremium ? RewardListPremium : RewardListFree;
    // Has to come before the clamp, whose upper bound would be -1 for an empty track. With six
    // tiers, index 9 gives tier 5 and index -1 gives tier 0.
    if (track.empty()) return nullptr;
    return &track[size_t(std::clamp(index, 0, int(track.size()) - 1))];
}

std::shared_ptr<BattlePassRemoteConfigs> BattlePassRemoteConfigs::Remote() {
    return RemoteValues::DeserializeJson<BattlePassRemoteConfigs>("battle_pass_event_config_v3");
}

}  // namespace game
