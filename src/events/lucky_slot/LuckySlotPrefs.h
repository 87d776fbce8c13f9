#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

struct LuckySlotTierLastRewardData;

/// The lucky slot's stored progress. Players' devices hold these keys, odd spellings and all.
class LuckySlotPrefs {
public:
    PREFERENCE(DateTime, LuckySlotEndDate, "lucky_slot_end_date")
    PREFERENCE(int, CurrentLuckySlotTier, "lucky_slot_current_tier_")
    PREFERENCE_BY(int, int, CurrentLuckySlotTierRWCount, "lucky_slot_tier_rw_count{}")
    PREFERENCE(int, LuckySlotTotalPoint, "lucky_slot_total_point_")
    PREFERENCE(int, LuckySlotCurrentCheckpointTier, "lucky_slot_current_checkpoint_tier_", -1)
    PREFERENCE(int, LuckySlotBarMaxValue, "lucky_slot_bar_max_value_")
    PREFERENCE(DateTime, LuckySlotResetTiersDate, "lucky_slot_reset_tiers_date_")
    // Defined beside the record, in LuckySlotTierLastRewardData.cpp.
    static LuckySlotTierLastRewardData GetLuckySlotTierLastRewardDatas(int index);
    static void SetLuckySlotTierLastRewardDatas(int index, const LuckySlotTierLastRewardData& data);
    static void ResetLuckySlotTiers();
    static void ResetLuckySlotPrefs();
};

}  // namespace game
