/*
 * Describes the quest to the game as one `LiveEventModule` record of looks and callbacks. Running
 * `install` adds the flying icons, then the pending-win hooks, then the manager, which is handed
 * to `InstallDynamicQuest`. The other callbacks fetch the manager by service lookup when they run,
 * so building the record needs no manager yet. Collected passengers pass through the pending win
 * as a type name and an amount, and come from and return to the same hub signal.
 */
#include "events/dynamic_quest/DynamicQuestModule.h"

#include "board/buses/Bus.h"
#include "board/passengers/QuestColors.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/AddService.h"
#include "core/registry/ServiceLocator.h"
#include "events/dynamic_quest/DynamicQuestLayout.h"
#include "events/dynamic_quest/DynamicQuestLevelFailPopup.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "events/dynamic_quest/DynamicQuestPlayerPrefs.h"
#include "events/lifecycle/PendingWinCounts.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

/// The quest is also what the board asks whether a passenger counts for it.
Ref<DynamicQuestManager> AddQuest() {
    const auto quest = AddService<DynamicQuestManager>("DynamicQuestManager");
    // Both registrations hold the same object, so the board's question and the live event work on
    // one state.
    ServiceLocator::Add<IPassengerQuest>(quest);
    return quest;
}

/// The passengers of the quest's colours that sit down in a level still on its way to a pending win.
void AddPendingWinCollectables() {
    RegisterPendingWinCollectables({
        .hear =
            [](Component& owner, std::function<void(std::string, int)> count) {
                // The type is turned into its name here and `report` reads it back, so `ToString`
                // and `ReadDynamicQuestType` must agree on the spelling.
                Hub().OnInLevelDynamicQuestCollectableCollected.Add(
                    &owner, [count](DynamicQuestType type, int amount) { count(ToString(type), amount); });
            },
        .seatToCome = [](const Bus& bus) -> std::optional<std::string> {
            const Ref<DynamicQuestManager> quest = Service<DynamicQuestManager>();
            // The test is on the bus's colour. While a seasonal quest is on, no bus promises a
            // seat, whatever its colour.
            if (IsSeasonalQuest() || quest->CurrentQuestType() != DynamicQuestType::CollectStickman ||
                !quest->Collects(bus.ColorType())) {
                return {};
            }
            return ToString(DynamicQuestType::CollectStickman);
        },
        .report =
            [](const std::string& name, int amount) {
                // A name that matches no quest type is dropped without a signal. A known one
                // raises the signal that `hear` listens to, so listeners take it as they take a
                // passenger seated in play.
                if (const std::optional<DynamicQuestType> type = ReadDynamicQuestType(name))
                    Hub().OnInLevelDynamicQuestCollectableCollected.Raise(*type, amount);
            },
    });
}

/// The passengers that a level collects fly into the quest's bar, as do the seasonal flags and pies.
void AddFlights() {
    AddFlyingKind(FlyRewardType::DynamicQuestCollectStickman, FlyingIcon("Flying_passenger", "passenger", true));
    AddFlyingKind(FlyRewardType::DynamicQuestFlag, FlyingIcon("Flying_flag", "flag", true));
    AddFlyingKind(FlyRewardType::DynamicQuestPumpkinPie, FlyingIcon("Flying_pie", "pie", true));
}

}  // namespace

// The remote record holds one red quest with a single tier: 10 collectables reach it and it pays
// 100 coins. `AddStickman` reads its number by the name of the `StickmanCount` row, so the two
// spellings must match.
LiveEventModule DynamicQuestModule() {
    return {
        .name = "DynamicQuest",
        .cheatCategory = "Dynamic Quest",
        .install =
            [] {
                AddFlights();
                AddPendingWinCollectables();
                // `AddQuest` runs as the argument, so the manager is registered under both types
                // before `InstallDynamicQuest` begins.
                InstallDynamicQuest(AddQuest());
            },
        .turn = TurnOf<DynamicQuestManager>,
        .launchpadOrder = 7,
        .lossWarning = LossWarningLook{.order = 2,
                                       .name = "DynamicQuestWarning",
                                       .icon = "quest_passenger_red",
                                       .text = "The quest items you collected in this level will be lost!",
                                       .build = BuildDynamicQuestWarning},
        .cheats = {{"StickmanCount"},
                   {"AddStickman",
                    [](const CheatNumbers& number) {
                        Service<DynamicQuestManager>()->GiveQuestCollectable(number("StickmanCount"));
                    }},
                   {"ResetDynamicQuest", [](const CheatNumbers&) { DynamicQuestPlayerPrefs::ResetPrefs(); }}},
        .homeButton = "DynamicQuestBarButton",
        .remoteRecords = {{"dynamic_quest_config_v2",
                           R"({"DynamicQuests": [{"ID": "Red", "QuestType": "CollectStickman_Red", "GrandPrize": 500,
        "TierDatas": [{"UnlockAmount": 10, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin",
        "Amount": 100}]}}]}]})"}},
    };
}

}  // namespace game
