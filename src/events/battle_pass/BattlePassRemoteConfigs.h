#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// One line of a tier's reward: a `RewardUIType` name ("Lives" also names unlimited lives) and its amount.
struct BattlePassRewardConfig {
    std::string ID;
    int Amount = 0;
    JSON_FIELDS(ID, Amount)
};

/// What a tier of one track gives: loose, or in a chest of that tier's picture.
struct BattlePassWrapperConfig {
    std::string ChestType = "None";
    std::vector<BattlePassRewardConfig> Rewards;
    JSON_FIELDS(ChestType, Rewards)
};

struct BattlePassTierConfig {
    /// Tickets that unlock this tier from the one before; tier 0 is open from the start.
    int UnlockTicketAmount = 2;
    BattlePassWrapperConfig Reward;
    JSON_FIELDS(UnlockTicketAmount, Reward)
};

struct RewardData;
/// The lines as the reward grant and the reward panel take them.
std::vector<RewardData> ToRewardData(const std::vector<BattlePassRewardConfig>& lines);

std::vector<BattlePassTierConfig> DefaultBattlePassTiers();

/// The remote settings of the battle pass. Every number defaults to 0; the shipped values are in the remote file.
struct BattlePassRemoteConfigs {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<BattlePassRemoteConfigs> Remote();

    bool IsActive = false;
    std::string PremiumPassProductID;
    /// The `ChangeSkinType` name of the season before, for a player's first season.
    std::string LastBattlePassID;
    int EasyLevelCompleteTicketAmount = 0;
    int HardLevelCompleteTicketAmount = 0;
    int VeryHardLevelCompleteTicketAmount = 0;
    int PremiumMaxLivesCount = 0;
    bool EGOExtraTileActive = false;
    int EGOExtraTileCount = 0;
    int BonusBankEarnTicketNeed = 0;
    int BonusBankEarnAmount = 0;
    int BonusBankLimit = 0;
    /// Its length is the number of tiers, and its costs are the tiers' costs.
    std::vector<BattlePassTierConfig> RewardListFree = DefaultBattlePassTiers();
    /// Read at the free track's indexes.
    std::vector<BattlePassTierConfig> RewardListPremium = DefaultBattlePassTiers();
    JSON_FIELDS(IsActive, PremiumPassProductID, LastBattlePassID, EasyLevelCompleteTicketAmount,
                HardLevelCompleteTicketAmount, VeryHardLevelCompleteTicketAmount, PremiumMaxLivesCount,
                EGOExtraTileActive, EGOExtraTileCount, BonusBankEarnTicketNeed, BonusBankEarnAmount, BonusBankLimit,
                RewardListFree, RewardListPremium)

    /// A tier after the first that costs no ticket would be reached at once, and a season of them paid out at its
    /// start: such a cost is logged and read as the built-in one.
    void KeepSense();

    int TierCount() const { return int(RewardListFree.size()); }
    /// The cost of that tier, clamped to the list so that an old season's index never reads past its end.
    int GetNextTierUnlockCurrencyCount(int completedStep) const;
    /// The tier of that track, clamped in the same way; none for an empty track.
    const BattlePassTierConfig* Tier(int index, bool isPremium) const;
};

}  // namespace game
