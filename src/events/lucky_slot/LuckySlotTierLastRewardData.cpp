#include "events/lucky_slot/LuckySlotTierLastRewardData.h"

#include "core/storage/PlayerPrefsManager.h"

namespace game {
namespace {

constexpr int kTierCount = 10;

std::string KeyOf(int tier) {
    return fmt::format("lucky_slot_last_reward_datas_{}", tier);
}

}  // namespace

LuckySlotTierLastRewardData PlayerPrefsManager::GetLuckySlotTierLastRewardDatas(int index) {
    return ReadStoredRecord<LuckySlotTierLastRewardData>(KeyOf(index)).value_or(LuckySlotTierLastRewardData{});
}

void PlayerPrefsManager::SetLuckySlotTierLastRewardDatas(int index, const LuckySlotTierLastRewardData& data) {
    WriteStored(KeyOf(index), ToJson(data));
}

void PlayerPrefsManager::ResetLuckySlotTiers() {
    SetCurrentLuckySlotTier(0);
    SetLuckySlotResetTiersDate(DateTime::MinValue());
    for (int tier = 0; tier < kTierCount; ++tier) {
        SetCurrentLuckySlotTierRWCount(tier, 0);
        SetLuckySlotTierLastRewardDatas(tier, {});
    }
}

}  // namespace game
