#include "events/LiveEventsInstall.h"

#include "core/registry/AddService.h"
#include "events/battle_pass/BattlePassLayout.h"
#include "events/battle_pass/BattlePassWrapper.h"
#include "events/consecutive_win/ConsecutiveWinCaseOpening.h"
#include "events/consecutive_win/ConsecutiveWinPlayMediator.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "events/lucky_slot/LuckySlotLayout.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "events/task_event/TaskEventManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/wonder_wheel/WonderWheelLayout.h"
#include "events/wonder_wheel/WonderWheelManager.h"

namespace game {

void InstallLiveEvents() {
    const auto battlePass = AddService<BattlePassWrapper>("BattlePassWrapper");
    ServiceLocator::Add<BattlePassPanelController>(battlePass);
    InstallBattlePass(battlePass);
    AddService<WinStreakManager>("WinStreakManager");
    AddService<ConsecutiveWinPlayMediator>("ConsecutiveWinPlayMediator");
    AddService<ConsecutiveWinCaseOpening>("ConsecutiveWinCaseOpening");
    InstallWonderWheel(AddService<WonderWheelManager>("WonderWheelManager"));
    InstallLuckySlot(AddService<LuckySlotManager>("LuckySlotManager"));
    AddService<DynamicQuestManager>("DynamicQuestManager");
    AddService<TaskEventManager>("TaskEventManager");
}

}  // namespace game
