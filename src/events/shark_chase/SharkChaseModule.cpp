/*
 * Plugs the shark chase into the hub as one record that names its service, callbacks, remote
 * defaults and saved win count. The callbacks keep no state of their own: they look up the
 * manager, take a copy of its stored record, change it and hand the whole back. The install
 * callback creates the service, so it has to run before the others can find it.
 */
#include "events/shark_chase/SharkChaseModule.h"

#include "core/registry/AddService.h"
#include "events/shark_chase/SharkChaseLayout.h"
#include "events/shark_chase/SharkChaseManager.h"
#include "events/shark_chase/SharkChaseWarning.h"
#include "social/profile/ProfileStatType.h"

namespace game {
namespace {

void AddLevels(const CheatNumbers& number) {
    const auto chase = Service<SharkChaseManager>();
    SharkChaseRecord record = chase->currentSharkChaseEventConfig();
    // Only the level moves; the count of opponents stays as stored. A level at or past
    // `PlatformCount` in a running chase makes `AtGoal` true, so the race can settle the win when
    // it next opens.
    record.Level = CheatCountPlus(record.Level, number("SharkChaseCount"));
    chase->UpdateSharkChaseData(record);
}

void Reset(const CheatNumbers&) {
    const auto chase = Service<SharkChaseManager>();
    const SharkChaseRecord current = chase->currentSharkChaseEventConfig();
    const SharkChaseEventConfig& config = chase->Config();
    // Activity and end date are carried over, so the chase stays in its edition. The opponents are
    // one fewer than the crowd because the player is not among them: 50 players store 49.
    chase->UpdateSharkChaseData({.IsActive = current.IsActive,
                                 .TotalPlayerCount = config.PlayerCount,
                                 .RemainingPlayerCount = config.PlayerCount - 1,
                                 .Level = 0,
                                 .PlatformCount = config.PlatformCount,
                                 .isFinished = false,
                                 .endDate = current.endDate,
                                 .IsShownIntroduction = true,
                                 .ShownFinished = false,
                                 .IsFailed = false});
}

// `onDone` has to run on both paths, or whatever waits for it would stall: at once when no chase
// is running, otherwise when the race closes.
void ShowRace(Action onDone) {
    const auto chase = Service<SharkChaseManager>();
    if (chase->IsSharkChaseActive() && chase->currentSharkChaseEventConfig().IsActive) {
        chase->TryRenderSharkChase(std::move(onDone));
    } else {
        Call(onDone);
    }
}

}  // namespace

LiveEventModule SharkChaseModule() {
    return {
        .name = "SharkChase",
        .cheatCategory = "Shark Chase",
        .install = [] { InstallSharkChase(AddService<SharkChaseManager>("SharkChaseManager")); },
        .turn = TurnOf<SharkChaseManager>,
        .launchpadOrder = 4,
        .settleUnfinishedLevel = UnfinishedLevelOf<SharkChaseManager>,
        .lossWarning = LossWarningLook{.order = 4,
                                       .name = "SharkChaseWarning",
                                       .icon = "trophy",
                                       .text = "Give up now and you fall behind in the race!",
                                       .build = [](ui::Node block) -> Ref<LossWarningBlock> {
                                           return block.Add<SharkChaseWarning>();
                                       }},
        .showAfterLevelEnd = ShowRace,
        .cheats = {{"SharkChaseCount"}, {"AddSharkChase", AddLevels}, {"ResetSharkChasePrefs", Reset}},
        .homeButton = "SharkChaseButton",
        .remoteRecords =
            {{"shark_chase_event_config_v2",
              R"({"PlatformCount": 10, "PlayerCount": 50, "MinWinRate": 80, "MaxWinRate": 90, "RewardAmount": 5000,
        "FailNextTryCooldown": 30})"}},
        .saveRecord = {{"SHARK_CHASE_WON_STAT", StatOf(ProfileStatType::SharkChaseWon).key, 0}},
    };
}

}  // namespace game
