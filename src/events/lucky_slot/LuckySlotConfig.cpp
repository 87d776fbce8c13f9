/*
 * Finds the top of the points bar, replaces settings that make no sense and reads the remote
 * record.
 */
#include "events/lucky_slot/LuckySlotConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

// Starts from 0, so a bar without checkpoints gives 0. The list need not be sorted: 5, 15 and 30
// give 30.
int LuckySlotBarConfig::MaxValue() const {
    int largest = 0;
    for (const LuckySlotBarCheckpointData& checkpoint : CheckPointDatas) largest = std::max(largest, checkpoint.Value);
    return largest;
}

// One bad checkpoint replaces the whole bar, so remote and built-in checkpoints never mix. An
// empty list passes.
void LuckySlotConfig::KeepSense() {
    const LuckySlotConfig builtIn;
    if (std::ranges::any_of(BarData.CheckPointDatas, [](const auto& checkpoint) { return checkpoint.Value <= 0; })) {
        Log::Error("The lucky slot's bar has a checkpoint at its start, so the built-in bar is used");
        BarData = builtIn.BarData;
    }
    if (ResetTiersHour <= 0) {
        Log::Error("The lucky slot's machines reset every {} hours, so every {} are used", ResetTiersHour,
                   builtIn.ResetTiersHour);
        ResetTiersHour = builtIn.ResetTiersHour;
    }
}

std::shared_ptr<LuckySlotConfig> LuckySlotConfig::Remote() {
    return RemoteValues::DeserializeJson<LuckySlotConfig>("lucky_slot_config");
}

}  // namespace game
