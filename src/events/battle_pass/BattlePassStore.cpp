/*
 * Keeps the pass's progress in memory and in storage, in one record or, before that exists, in
 * separate older keys. When no record is stored, Load empties the one in memory so that the
 * getters fall back to the older keys, and gathers their answers into a new record. From then on
 * Read and Write work on that record, and Save writes it out whole after a change. The premium
 * flag also has its own key and a cached answer. The enter amount, the last skin and the owed bank
 * sit outside the record, so replacing it leaves them alone.
 */
#include "events/battle_pass/BattlePassStore.h"

#include "core/config/RemoteValues.h"
#include "core/sdk/Orvanthe.h"
#include "core/storage/StoredValue.h"
#include "core/util/Text.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"

namespace game {

namespace {

constexpr std::string_view kPrefDataKey = BattlePassStore::kPrefDataKey;
// This key and the next are used without a pass number, unlike the names that go through
// LegacyKey.
constexpr std::string_view kLegacyPremiumKey = "BattlePassIsPremiumActiveKey";
constexpr std::string_view kLegacyInfoKey = "BattlePassInfoPanelForceShown";
constexpr std::string_view kEnterAmountKey = "BattlePassEnterAmount";
constexpr std::string_view kEnterAmountOnceKey = "NewEnterAmountPrefOneTime";
constexpr std::string_view kLastSkinKey = "last_battlepass_skin";
// Kept apart from the record, so coins owed from a closed season survive when the next season
// starts with a fresh one.
constexpr std::string_view kOwedBankKey = "BattlePassOwedBonusBank";

// Both members start empty: `data` is filled by SetPrefData, which Load calls too, and `premium`
// by the first GetPremiumActive after a reset.
struct PassStore {
    std::optional<BattlePassPrefData> data;
    std::optional<bool> premium;
};

PassStore& Store() {
    return PerGame<PassStore>();
}

// Builds the key from the current pass number: with enter amount 3, "BattlePassPointCountKey"
// becomes "event_3BattlePassPointCountKey". The enter amount must therefore be set before any
// older key is read, or the lookup goes to another pass's keys.
std::string LegacyKey(std::string_view name) {
    return fmt::format("event_{}{}", BattlePassStore::BattlePassEnterAmount(), name);
}

void Save() {
    if (Store().data) WriteStored(kPrefDataKey, ToJson(*Store().data));
}

// A member of the record while one is loaded, else the older key of the current pass.
template <class T>
T Read(T BattlePassPrefData::* member, std::string_view legacyName) {
    if (Store().data) return (*Store().data).*member;
    return ReadStored(LegacyKey(legacyName), T());
}

// Changes either the loaded record or the older key, never both. Once a record is loaded, the
// older keys keep the values they had when it was built.
template <class T>
void Write(T BattlePassPrefData::* member, std::string_view legacyName, T value) {
    if (Store().data) {
        (*Store().data).*member = std::move(value);
        Save();
    } else {
        WriteStored(LegacyKey(legacyName), value);
    }
}

// Turns "0,2,5" into 0, 2 and 5. A part that does not parse as a number is skipped, so a status
// with no claims gives an empty list.
std::vector<int> ClaimedTiers(const std::string& status) {
    std::vector<int> tiers;
    for (const std::string& part : Split(status, ',')) {
        if (const auto tier = ParseInt(part)) tiers.push_back(*tier);
    }
    return tiers;
}

}  // namespace

void BattlePassStore::Load() {
    BattlePassPrefData data;
    if (ReadStored(kPrefDataKey, std::string()).empty()) {
        // The getters below prefer a loaded record, so it has to go first for them to read the
        // older keys.
        Store().data.reset();
        data.EndDate = GetEventEndDateTime().ToString();
        // Premium counts if either older form says so: the key with the pass number or the one
        // without it.
        data.IsPremiumActive = GetPremiumActiveOld() || ReadStored(kLegacyPremiumKey, false);
        data.BattlePassPointCount = GetBattlePassPointCount();
        data.LastUnlockedTier = GetLastUnlockedTier();
        data.FreeTiersClaimedStatus = GetRewardStatus(false);
        data.PremiumTiersClaimedStatus = GetRewardStatus(true);
        data.IsAllTiersUnlocked = GetAllTiersUnlocked();
        data.IsAnnouncePanelShown = GetAnnouncePanelShown();
        data.IsInfoForceShown = GetInfoForceShown();
        data.CurrentBonusBankValue = GetCurrentBonusBankValue();
        data.TotalBonusBankValue = GetTotalBonusBankValue();
        data.BonusBankCompleted = GetBonusBankCompleted();
    } else {
        // A stored text that cannot be read as a record gives way to a default one, which is then
        // saved like any other.
        data = ReadStoredRecord<BattlePassPrefData>(kPrefDataKey).value_or(BattlePassPrefData());
    }
    // The record goes in before the flag, because SetPremiumActive chooses the newer key only
    // while a record is loaded.
    SetPrefData(data);
    SetPremiumActive(data.IsPremiumActive);
    // An answer cached before this point may have come from the older premium key, so the next
    // GetPremiumActive has to read again.
    ResetPremiumStatus();
    Orvanthe::SaveStorage();
}

bool BattlePassStore::ReloadWithStoredPremium() {
    // Read into a local copy before anything is written: SetPremiumActive saves the record in
    // memory over the same key, and only the SetPrefData after it puts the stored progress back,
    // now with the stored flag.
    std::optional<BattlePassPrefData> stored = ReadStoredRecord<BattlePassPrefData>(kPrefDataKey);
    if (!stored) return false;
    stored->IsPremiumActive = ReadStored(kPremiumKey, false);
    SetPremiumActive(stored->IsPremiumActive);
    SetPrefData(std::move(*stored));
    Orvanthe::SaveStorage();
    return true;
}

// The reference points into the store while a record is loaded and otherwise at a constant
// default. To change the record, copy it, edit the copy and hand that to SetPrefData.
const BattlePassPrefData& BattlePassStore::PrefData() {
    static const BattlePassPrefData kNone;
    return Store().data ? *Store().data : kNone;
}

void BattlePassStore::SetPrefData(BattlePassPrefData data) {
    Store().data = std::move(data);
    Save();
}

int BattlePassStore::GetBattlePassPointCount() {
    return Read(&BattlePassPrefData::BattlePassPointCount, "BattlePassPointCountKey");
}
void BattlePassStore::SetBattlePassPointCount(int count) {
    Write(&BattlePassPrefData::BattlePassPointCount, "BattlePassPointCountKey", count);
}
int BattlePassStore::GetLastUnlockedTier() {
    return Read(&BattlePassPrefData::LastUnlockedTier, "BattlePassLastUnlockedTierKey");
}
void BattlePassStore::SetLastUnlockedTier(int tier) {
    Write(&BattlePassPrefData::LastUnlockedTier, "BattlePassLastUnlockedTierKey", tier);
}
bool BattlePassStore::GetAllTiersUnlocked() {
    return Read(&BattlePassPrefData::IsAllTiersUnlocked, "BattlePassAllTiersUnlockedKey");
}
void BattlePassStore::SetAllTiersUnlocked(bool value) {
    Write(&BattlePassPrefData::IsAllTiersUnlocked, "BattlePassAllTiersUnlockedKey", value);
}
bool BattlePassStore::GetAnnouncePanelShown() {
    return Read(&BattlePassPrefData::IsAnnouncePanelShown, "BattlePassAnnouncePanelShown");
}
void BattlePassStore::SetAnnouncePanelShown(bool value) {
    Write(&BattlePassPrefData::IsAnnouncePanelShown, "BattlePassAnnouncePanelShown", value);
}
// Does not go through Read, since the older key of this flag has no pass number in its name.
bool BattlePassStore::GetInfoForceShown() {
    return Store().data ? Store().data->IsInfoForceShown : ReadStored(kLegacyInfoKey, false);
}
void BattlePassStore::SetInfoForceShown(bool value) {
    if (!Store().data) return WriteStored(kLegacyInfoKey, value);
    Store().data->IsInfoForceShown = value;
    Save();
}
int BattlePassStore::GetCurrentBonusBankValue() {
    return Read(&BattlePassPrefData::CurrentBonusBankValue, "BattlePassCurrentBonusBankValue");
}
void BattlePassStore::SetCurrentBonusBankValue(int value) {
    Write(&BattlePassPrefData::CurrentBonusBankValue, "BattlePassCurrentBonusBankValue", value);
}
int BattlePassStore::GetTotalBonusBankValue() {
    return Read(&BattlePassPrefData::TotalBonusBankValue, "BattlePassTotalBonusBankValue");
}
void BattlePassStore::SetTotalBonusBankValue(int value) {
    Write(&BattlePassPrefData::TotalBonusBankValue, "BattlePassTotalBonusBankValue", value);
}
bool BattlePassStore::GetBonusBankCompleted() {
    return Read(&BattlePassPrefData::BonusBankCompleted, "BattlePassBonusBankCompleted");
}
void BattlePassStore::SetBonusBankCompleted(bool value) {
    Write(&BattlePassPrefData::BonusBankCompleted, "BattlePassBonusBankCompleted", value);
}

std::string BattlePassStore::GetRewardStatus(bool isPremiumReward) {
    return isPremiumReward
               ? Read(&BattlePassPrefData::PremiumTiersClaimedStatus, "BattlePassTierPremiumRewardsStatusKey")
               : Read(&BattlePassPrefData::FreeTiersClaimedStatus, "BattlePassTierFreeRewardsStatusKey");
}

// A date that cannot be parsed comes back as the minimum date, so callers always get a value.
DateTime BattlePassStore::GetEventEndDateTime() {
    const std::string text = Read(&BattlePassPrefData::EndDate, "BattlePassEndDateTime");
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

bool BattlePassStore::GetTierRewardClaimStatus(int tierIndex, bool isPremiumReward) {
    // Compares whole numbers rather than searching the text, so tier 1 is not taken as claimed
    // when the status is "10,11".
    return std::ranges::count(ClaimedTiers(GetRewardStatus(isPremiumReward)), tierIndex) > 0;
}

void BattlePassStore::SetTierRewardClaimStatus(int tierIndex, bool isPremiumReward) {
    // A tier that is already listed is left alone, so a repeated claim neither grows the text nor
    // saves again.
    if (GetTierRewardClaimStatus(tierIndex, isPremiumReward)) return;
    std::string status = GetRewardStatus(isPremiumReward);
    status += status.empty() ? std::to_string(tierIndex) : fmt::format(",{}", tierIndex);
    if (isPremiumReward) {
        Write(&BattlePassPrefData::PremiumTiersClaimedStatus, "BattlePassTierPremiumRewardsStatusKey", status);
    } else {
        Write(&BattlePassPrefData::FreeTiersClaimedStatus, "BattlePassTierFreeRewardsStatusKey", status);
    }
}

// Plays the unlocks forward on local copies and stores nothing. With tier 2 unlocked, 25 tickets
// and a price of 10 for each later tier, it pays for tier 3 (15 left) and tier 4 (5 left), then
// returns 4. The result is a tier index, not a number of tiers.
int BattlePassStore::GetTotalUnlockedTierCount() {
    const auto config = BattlePassRemoteConfigs::Remote();
    // Holds a stored tier within the current config, which may have fewer tiers than when it was
    // saved; with no tiers it becomes 0.
    int tier = std::clamp(GetLastUnlockedTier(), 0, std::max(config->TierCount() - 1, 0));
    int points = GetBattlePassPointCount();
    while (tier + 1 < config->TierCount() && points >= config->GetNextTierUnlockCurrencyCount(tier + 1)) {
        points -= config->GetNextTierUnlockCurrencyCount(tier + 1);
        ++tier;
    }
    return tier;
}

// Tier 0 counts as reached from the start. With tier 2 reached, free claims "0,1" and premium
// active without claims, the result is 1 + 3 = 4.
int BattlePassStore::GetUnclaimedPrizeCount() {
    const bool premium = GetPremiumActive();
    int count = 0;
    for (int tier = 0; tier <= GetTotalUnlockedTierCount(); ++tier) {
        count += !GetTierRewardClaimStatus(tier, false);
        if (premium) count += !GetTierRewardClaimStatus(tier, true);
    }
    return count;
}

int BattlePassStore::GetBattlePassTierNextUnlockCurrencyCount() {
    return BattlePassRemoteConfigs::Remote()->GetNextTierUnlockCurrencyCount(GetLastUnlockedTier() + 1);
}

// The key depends on whether a record is loaded, but the answer is kept either way. Whoever
// changes the flag has to call ResetPremiumStatus for the change to be seen here.
bool BattlePassStore::GetPremiumActive() {
    std::optional<bool>& cached = Store().premium;
    if (!cached) {
        cached = ReadStored(Store().data ? kPremiumKey : kLegacyPremiumKey, false);
    }
    return *cached;
}

// Writes the flag to its own key and into the record, so the two agree while a record is loaded.
// Turning premium on also marks the current pass number as a premium one; turning it off leaves
// that mark in place.
void BattlePassStore::SetPremiumActive(bool active) {
    if (active) SetBattlePassEnterAmountActivated();
    if (Store().data) {
        WriteStored(kPremiumKey, active);
        Store().data->IsPremiumActive = active;
        Save();
    } else {
        WriteStored(kLegacyPremiumKey, active);
    }
}

void BattlePassStore::ResetPremiumStatus() {
    Store().premium.reset();
}

bool BattlePassStore::GetPremiumActiveOld() {
    return ReadStored(LegacyKey("BattlePassIsPremiumActiveKey"), false);
}

int BattlePassStore::BattlePassEnterAmount() {
    return ReadStored(kEnterAmountKey, 0);
}
void BattlePassStore::SetBattlePassEnterAmount(int amount) {
    WriteStored(kEnterAmountKey, amount);
}
int BattlePassStore::GetBattlePassEnterAmountActivated(int passNumber) {
    return ReadStored(fmt::format("{}_{}", kEnterAmountKey, passNumber), 0);
}
void BattlePassStore::SetBattlePassEnterAmountActivated() {
    // For pass number 3 the mark is stored as "BattlePassEnterAmount_3", so each pass keeps its
    // own.
    const std::string key = fmt::format("{}_{}", kEnterAmountKey, BattlePassEnterAmount());
    WriteStored(key, 1);
    Log::Info("Premium pass marked under {}", key);
}
bool BattlePassStore::GetNewEnterAmountOneTime() {
    return ReadStored(kEnterAmountOnceKey, false);
}
void BattlePassStore::SetNewEnterAmountOneTime() {
    WriteStored(kEnterAmountOnceKey, true);
}

std::string BattlePassStore::GetLastBattlePassSkin() {
    return ReadStored(kLastSkinKey, std::string("Default"));
}
void BattlePassStore::SetLastBattlePassSkin(const std::string& skin) {
    WriteStored(kLastSkinKey, skin);
}
// Reads with an empty fallback, because GetLastBattlePassSkin answers "Default" when nothing is
// stored and cannot tell the two cases apart.
bool BattlePassStore::HasKeyLastBattlePassSkin() {
    return !ReadStored(kLastSkinKey, std::string()).empty();
}

int BattlePassStore::GetOwedBonusBank() {
    return ReadStored(kOwedBankKey, 0);
}
void BattlePassStore::SetOwedBonusBank(int coins) {
    WriteStored(kOwedBankKey, coins);
}

}  // namespace game
