/*
 * Stores what each tier last won as JSON under a key of its own, and resets the event's stored
 * progress. The tier reset can run alone, which leaves points and checkpoint progress as they are;
 * the full reset clears those first and then runs it.
 */
#include "events/lucky_slot/LuckySlotTierLastRewardData.h"

#include "events/lucky_slot/LuckySlotPrefs.h"

namespace game {
namespace {

// Resets cover tiers 0 to 9; a tier with a higher index would keep its stored count and rewards.
constexpr int kTierCount = 10;

std::string KeyOf(int tier) {
    return fmt::format("lucky_slot_last_reward_datas_{}", tier);
}

}  // namespace

LuckySlotTierLastRewardData LuckySlotPrefs::GetLuckySlotTierLastRewardDatas(int index) {
    return ReadStoredRecord<LuckySlotTierLastRewardData>(KeyOf(index)).value_or(LuckySlotTierLastRewardData{});
}

void LuckySlotPrefs::SetLuckySlotTierLastRewardDatas(int index, const LuckySlotTierLastRewardData& data) {
    WriteStored(KeyOf(index), ToJson(data));
}

void LuckySlotPrefs::ResetLuckySlotTiers() {
    SetCurrentLuckySlotTier(0);
    SetLuckySlotResetTiersDate(DateTime::MinValue());
    for (int tier = 0; tier < kTierCount; ++tier) {
        SetCurrentLuckySlotTierRWCount(tier, 0);
        SetLuckySlotTierLastRewardDatas(tier, {});
    }
}

void LuckySlotPrefs::ResetLuckySlotPrefs() {
    SetLuckySlotEndDate(DateTime::MinValue());
    SetLuckySlotTotalPoint(0);
    SetLuckySlotCurrentCheckpointTier(-1);
    SetLuckySlotBarMaxValue(0);
    ResetLuckySlotTiers();
}

}  // namespace game
