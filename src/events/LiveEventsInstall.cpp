/*
 * Gathers the built-in event modules into one list and puts it to three uses: their save
 * properties go to the storage while the program starts, the modules are registered, and then
 * their install functions run. RegisterLiveEvents has to come before InstallLiveEvents, which
 * walks the registered modules and not the built-in list. Extra events are registered after the
 * built-in ones, but their save properties are not gathered here.
 */
#include "events/LiveEventsInstall.h"

#include "events/battle_pass/BattlePassModule.h"
#include "events/consecutive_win/ConsecutiveWinModule.h"
#include "events/dynamic_quest/DynamicQuestModule.h"
#include "events/lifecycle/PendingWinCounts.h"
#include "events/lucky_slot/LuckySlotModule.h"
#include "events/shark_chase/SharkChaseModule.h"
#include "events/task_event/TaskEventModule.h"
#include "events/win_streak/WinStreakAnalytics.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakModule.h"
#include "events/wonder_wheel/WonderWheelModule.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WorldStreakModule.h"
#include "flow/navbar/NavbarSection.h"
#include "social/leaderboard/WeeklyLeaderboardModule.h"

namespace game {
namespace {

/// The win streak's section of the navigation bar, which its home button opens: the streak's page, or the world's.
void RegisterWinStreakSection() {
    // The callbacks look up their services when they run, so registering the section needs none of
    // them yet.
    RegisterNavbarSection({.type = NavbarButtonType::WinStreak,
                           .show = [] { Service<WinStreakManager>()->Show(); },
                           .hide = [] { Service<WinStreakManager>()->Hide(); },
                           .closeWithHome = [] { Service<WinStreakController>()->WorldCloseFromLaunchpad(); },
                           .onTabTapped = [] { TrackWinStreakNewOpened("navigation_bar"); }});
}

std::span<const OrvantheStorageSaveData::Property> SaveRecordProperties() {
    // Built on the first call and kept until the program ends, since the returned span only points
    // into this vector.
    static const std::vector<OrvantheStorageSaveData::Property> properties = [] {
        std::vector<OrvantheStorageSaveData::Property> all;
        for (const LiveEventModule& module : BuiltInLiveEvents())
            std::ranges::copy(module.saveRecord, std::back_inserter(all));
        return all;
    }();
    return properties;
}

// Given as the program starts, so that the save record holds the game's own events' keys before any game is composed.
[[maybe_unused]] const bool kSaveRecordGiven =
    (OrvantheStorageSaveData::SetLiveEventProperties(SaveRecordProperties), true);

}  // namespace

std::vector<LiveEventModule> BuiltInLiveEvents() {
    return {
        BattlePassModule(),  WinStreakModule(),         WorldStreakModule(),  ConsecutiveWinModule(),
        WonderWheelModule(), LuckySlotModule(),         DynamicQuestModule(), TaskEventModule(),
        SharkChaseModule(),  WeeklyLeaderboardModule(),
    };
}

void RegisterLiveEvents() {
    // The list is a temporary that lives until the loop ends, so its modules can be moved out of
    // it.
    for (LiveEventModule& module : BuiltInLiveEvents()) RegisterLiveEvent(std::move(module));
    for (const LiveEventModule& extra : ExtraLiveEvent::All()) RegisterLiveEvent(extra);
}

void InstallLiveEvents() {
    Object::Create("PendingWinCounts")->Add<PendingWinCounts>();
    for (const LiveEventModule& module : LiveEventModules()) {
        // A module without an install function stays registered and is just skipped here.
        if (module.install) module.install();
    }
    RegisterWinStreakSection();
}

}  // namespace game
