#include "events/LiveEventsInstall.h"

#include "events/battle_pass/BattlePassModule.h"
#include "events/consecutive_win/ConsecutiveWinModule.h"
#include "events/dynamic_quest/DynamicQuestModule.h"
#include "events/lifecycle/LiveEventModule.h"
#include "events/lucky_slot/LuckySlotModule.h"
#include "events/shark_chase/SharkChaseModule.h"
#include "events/task_event/TaskEventModule.h"
#include "events/win_streak/WinStreakModule.h"
#include "events/wonder_wheel/WonderWheelModule.h"
#include "events/world_streak/WorldStreakModule.h"
#include "social/leaderboard/WeeklyLeaderboardModule.h"

namespace game {

void RegisterLiveEvents() {
    RegisterLiveEvent(BattlePassModule());
    RegisterLiveEvent(WinStreakModule());
    RegisterLiveEvent(WorldStreakModule());
    RegisterLiveEvent(ConsecutiveWinModule());
    RegisterLiveEvent(WonderWheelModule());
    RegisterLiveEvent(LuckySlotModule());
    RegisterLiveEvent(DynamicQuestModule());
    RegisterLiveEvent(TaskEventModule());
    RegisterLiveEvent(SharkChaseModule());
    RegisterLiveEvent(WeeklyLeaderboardModule());
    for (const LiveEventModule& extra : ExtraLiveEvent::All()) RegisterLiveEvent(extra);
}

void InstallLiveEvents() {
    for (const LiveEventModule& module : LiveEventModules()) {
        if (module.install) module.install();
    }
}

}  // namespace game
