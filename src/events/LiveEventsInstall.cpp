#include "events/LiveEventsInstall.h"

#include "events/battle_pass/BattlePassModule.h"
#include "events/consecutive_win/ConsecutiveWinModule.h"
#include "events/dynamic_quest/DynamicQuestModule.h"
#include "events/lifecycle/PendingWinCounts.h"
#include "events/lucky_slot/LuckySlotModule.h"
#include "events/shark_chase/SharkChaseModule.h"
#include "events/task_event/TaskEventModule.h"
#include "events/win_streak/WinStreakModule.h"
#include "events/wonder_wheel/WonderWheelModule.h"
#include "events/world_streak/WorldStreakModule.h"
#include "social/leaderboard/WeeklyLeaderboardModule.h"

namespace game {

std::vector<LiveEventModule> BuiltInLiveEvents() {
    return {
        BattlePassModule(),  WinStreakModule(),         WorldStreakModule(),  ConsecutiveWinModule(),
        WonderWheelModule(), LuckySlotModule(),         DynamicQuestModule(), TaskEventModule(),
        SharkChaseModule(),  WeeklyLeaderboardModule(),
    };
}

void RegisterLiveEvents() {
    for (LiveEventModule& module : BuiltInLiveEvents()) RegisterLiveEvent(std::move(module));
    for (const LiveEventModule& extra : ExtraLiveEvent::All()) RegisterLiveEvent(extra);
}

std::span<const OrvantheStorageSaveData::Property> LiveEventSaveProperties() {
    static const std::vector<OrvantheStorageSaveData::Property> properties = [] {
        std::vector<OrvantheStorageSaveData::Property> all;
        for (const LiveEventModule& module : BuiltInLiveEvents())
            std::ranges::copy(module.saveRecord, std::back_inserter(all));
        return all;
    }();
    return properties;
}

void InstallLiveEvents() {
    Object::Create("PendingWinCounts")->Add<PendingWinCounts>();
    for (const LiveEventModule& module : LiveEventModules()) {
        if (module.install) module.install();
    }
}

}  // namespace game
