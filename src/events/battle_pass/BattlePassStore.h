#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"
#include "platform/time/DateTime.h"

namespace game {

/// The player's progress in the season of the battle pass, as it is stored.
struct BattlePassPrefData {
    /// The end of the season that this progress belongs to, as "MM/dd/yyyy HH:mm:ss".
    std::string EndDate = DateTime::MinValue().ToString();
    bool IsPremiumActive = false;
    /// Tickets earned and not yet spent on a tier.
    int BattlePassPointCount = 0;
    int LastUnlockedTier = 0;
    /// Claimed tiers, as their indexes joined by "," in the order claimed.
    std::string FreeTiersClaimedStatus;
    std::string PremiumTiersClaimedStatus;
    bool IsAllTiersUnlocked = false;
    bool IsAnnouncePanelShown = false;
    bool IsInfoForceShown = false;
    /// Tickets towards the next deposit into the bonus bank, and the coins deposited.
    int CurrentBonusBankValue = 0;
    int TotalBonusBankValue = 0;
    bool BonusBankCompleted = false;
    JSON_FIELDS(EndDate, IsPremiumActive, BattlePassPointCount, LastUnlockedTier, FreeTiersClaimedStatus,
                PremiumTiersClaimedStatus, IsAllTiersUnlocked, IsAnnouncePanelShown, IsInfoForceShown,
                CurrentBonusBankValue, TotalBonusBankValue, BonusBankCompleted)
};

/// The store of the battle pass, and only that: whom a change concerns, the pass tells. Once the pass has loaded its
/// record every accessor works on it and saves it at each change; before that, and in sessions without a pass, they
/// work on the keys of the older per-season format.
class BattlePassStore {
public:
    /// The record and the premium flag, which the publisher's save record holds too.
    static constexpr std::string_view kPrefDataKey = "BattlePassPrefData";
    static constexpr std::string_view kPremiumKey = "BattlePassIsPremiumActiveNewKey";

    /// Loads the record, or builds it from the older keys, and saves it. Once a session, before the window is read.
    static void Load();
    /// Reads the stored record again with the stored premium flag, which the publisher's service may have changed
    /// behind it, and saves both. Nothing, and false, while no record is stored.
    static bool ReloadWithStoredPremium();
    static const BattlePassPrefData& PrefData();
    static void SetPrefData(BattlePassPrefData data);

    static int GetBattlePassPointCount();
    static void SetBattlePassPointCount(int count);
    static int GetLastUnlockedTier();
    static void SetLastUnlockedTier(int tier);
    static bool GetAllTiersUnlocked();
    static void SetAllTiersUnlocked(bool value);
    static bool GetAnnouncePanelShown();
    static void SetAnnouncePanelShown(bool value);
    static bool GetInfoForceShown();
    static void SetInfoForceShown(bool value);
    static int GetCurrentBonusBankValue();
    static void SetCurrentBonusBankValue(int value);
    static int GetTotalBonusBankValue();
    static void SetTotalBonusBankValue(int value);
    static bool GetBonusBankCompleted();
    static void SetBonusBankCompleted(bool value);
    static std::string GetRewardStatus(bool isPremiumReward);
    static DateTime GetEventEndDateTime();

    static bool GetTierRewardClaimStatus(int tierIndex, bool isPremiumReward);
    /// Adds the tier to the track's claims, once.
    static void SetTierRewardClaimStatus(int tierIndex, bool isPremiumReward);
    /// The highest tier that the stored tickets reach, whether the pass screen has unlocked it yet or not.
    static int GetTotalUnlockedTierCount();
    /// Unclaimed rewards of the tiers reached, free ones and, with premium, premium ones.
    static int GetUnclaimedPrizeCount();
    static int GetBattlePassTierNextUnlockCurrencyCount();

    /// Cached until `ResetPremiumStatus`.
    static bool GetPremiumActive();
    static void SetPremiumActive(bool active);
    static void ResetPremiumStatus();
    static bool GetPremiumActiveOld();

    static int BattlePassEnterAmount();
    static void SetBattlePassEnterAmount(int amount);
    static int GetBattlePassEnterAmountActivated(int passNumber);
    static void SetBattlePassEnterAmountActivated();
    static bool GetNewEnterAmountOneTime();
    static void SetNewEnterAmountOneTime();

    static std::string GetLastBattlePassSkin();
    static void SetLastBattlePassSkin(const std::string& skin);
    static bool HasKeyLastBattlePassSkin();

    /// Bonus-bank coins that a closed season owes, kept until its payout.
    static int GetOwedBonusBank();
    static void SetOwedBonusBank(int coins);
};

}  // namespace game
