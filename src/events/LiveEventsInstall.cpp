#include "events/LiveEventsInstall.h"

#include "core/registry/AddService.h"
#include "events/battle_pass/BattlePassLayout.h"
#include "events/battle_pass/BattlePassWrapper.h"
#include "events/consecutive_win/ConsecutiveWinLayout.h"
#include "events/dynamic_quest/DynamicQuestLayout.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "events/lucky_slot/LuckySlotLayout.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "events/task_event/TaskEventLayout.h"
#include "events/task_event/TaskEventManager.h"
#include "events/win_streak/WinStreakLayout.h"
#include "events/wonder_wheel/WonderWheelLayout.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "events/world_streak/WinStreakWorldLayout.h"

namespace game {

void InstallLiveEvents() {
    const auto battlePass = AddService<BattlePassWrapper>("BattlePassWrapper");
    ServiceLocator::Add<BattlePassPanelController>(battlePass);
    InstallBattlePass(battlePass);
    InstallWinStreak();
    InstallWorldStreak();
    InstallConsecutiveWin();
    InstallWonderWheel(AddService<WonderWheelManager>("WonderWheelManager"));
    InstallLuckySlot(AddService<LuckySlotManager>("LuckySlotManager"));
    InstallDynamicQuest(AddService<DynamicQuestManager>("DynamicQuestManager"));
    InstallTaskEvent(AddService<TaskEventManager>("TaskEventManager"));
}

}  // namespace game
