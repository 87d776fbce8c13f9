/*
 * Describes the event to the live event system in one record. Installing registers the manager as
 * a service first and hands it to the layout.
 */
#include "events/lucky_slot/LuckySlotModule.h"

#include "core/registry/AddService.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/lucky_slot/LuckySlotLayout.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "events/lucky_slot/LuckySlotPrefs.h"

namespace game {

// The config record has one machine worth 2 points per spin and a checkpoint at 5. With a reset
// every 12 hours, the chest takes three spins (2, 4, 6), each in its own period.
LiveEventModule LuckySlotModule() {
    return {
        .name = "LuckySlot",
        .cheatCategory = "Lucky Slot",
        .install = [] { InstallLuckySlot(AddService<LuckySlotManager>("LuckySlotManager")); },
        .turn = TurnOf<LuckySlotManager>,
        .launchpadOrder = 8,
        .rewardTitleIcon = "gift",
        .cheats = {{"ResetLuckySlot", [](const CheatNumbers&) { LuckySlotPrefs::ResetLuckySlotPrefs(); }}},
        .homeButton = "LuckySlotButton",
        .remoteRecords =
            {{"lucky_slot_config",
              R"({"TierDatas": [{"WatchRewardedCount": 1, "EarnBarPoint": 2, "RewardDatas": [{"RewardID": "Coin",
        "Amount": 100, "Probability": 20}], "ShowcaseRewardDatas": [{"ID": "Coin", "Amount": 1000}]}],
        "BarData": {"CheckPointDatas": [{"Value": 5, "RewardData": {"ChestType": "Tier1",
        "Rewards": [{"ID": "Coin", "Amount": 300}]}}]}, "ResetTiersHour": 12})"}},
    };
}

}  // namespace game
