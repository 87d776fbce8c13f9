#include "events/lucky_slot/LuckySlotModule.h"

#include "core/registry/AddService.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/lucky_slot/LuckySlotLayout.h"
#include "events/lucky_slot/LuckySlotManager.h"

namespace game {

LiveEventModule LuckySlotModule() {
    return {
        .name = "LuckySlot",
        .cheatCategory = "Lucky Slot",
        .install = [] { InstallLuckySlot(AddService<LuckySlotManager>("LuckySlotManager")); },
        .turn = TurnOf<LuckySlotManager>,
        .launchpadOrder = 8,
        .rewardTitleIcon = "gift",
        .cheats = {{"ResetLuckySlot", [](const CheatNumbers&) { PlayerPrefsManager::ResetLuckySlotPrefs(); }}},
    };
}

}  // namespace game
