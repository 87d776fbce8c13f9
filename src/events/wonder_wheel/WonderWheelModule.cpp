/*
 * Describes the wonder wheel to the event hub as one record of names, orders and callbacks. The
 * install callback registers the manager with the screens, and the others look that manager up
 * through the service registry when they run, so they count on install having come first. The
 * remote config is also read inside the callbacks, at the moment of the call, and not when the
 * record is built.
 */
#include "events/wonder_wheel/WonderWheelModule.h"

#include "core/config/RemoteValues.h"
#include "core/registry/AddService.h"
#include "core/storage/PlayerPrefsManager.h"
#include "events/wonder_wheel/WonderWheelConfig.h"
#include "events/wonder_wheel/WonderWheelLayout.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "events/wonder_wheel/WonderWheelPrefs.h"
#include "events/wonder_wheel/WonderWheelViews.h"
#include "social/profile/ProfileStatType.h"

namespace game {

LiveEventModule WonderWheelModule() {
    return {
        .name = "WonderWheel",
        .cheatCategory = "Wonder Wheel",
        .install = [] { InstallWonderWheel(AddService<WonderWheelManager>("WonderWheelManager")); },
        .turn = TurnOf<WonderWheelManager>,
        .launchpadOrder = 5,
        .settleUnfinishedLevel = UnfinishedLevelOf<WonderWheelManager>,
        .lossWarning = LossWarningLook{.order = 5,
                                       .name = "WonderWheelWarning",
                                       .icon = "wheel_face",
                                       .text = "Give up now and the wheel's multiplier is lost!",
                                       .build = DressWonderWheelWarning},
        .rewardTitleIcon = "star",
        .skipTutorial = [] { Service<WonderWheelManager>()->SkipTutorial(); },
        .cheats = {{"WonderWheelTokenCount"},
                   {"AddWonderWheelTokenCount",
                    [](const CheatNumbers& number) {
                        // AddToken takes a difference, so the current count is taken off the sum
                        // again: with 10 tokens and a sum of 15, 5 is passed on. The count is read
                        // once, so both uses agree.
                        const auto wheel = Service<WonderWheelManager>();
                        const int tokens = wheel->Tokens();
                        wheel->AddToken(CheatCountPlus(tokens, number("WonderWheelTokenCount")) - tokens);
                    }},
                   {"ResetWonderWheelPrefs",
                    [](const CheatNumbers&) {
                        // Writes the stored values directly, with the start count that the config
                        // holds at the time of the tap.
                        WonderWheelPrefs::ResetWonderWheelPrefs(WonderWheelConfig::Remote()->StartTokenCount);
                    }},
                   {"SkipWonderWheelTutorial",
                    [](const CheatNumbers&) { Service<WonderWheelManager>()->SkipTutorial(); }}},
        .homeButton = "WonderWheelButton",
        .remoteRecords = {{"wonder_wheel_config_v2"}},
        .saveRecord = {{"WONDER_WHEEL_SPIN_STAT", StatOf(ProfileStatType::WonderWheelSpin).key, 0}},
        // The spin tasks are stored under each multiplier that the record has.
        .taskKeys =
            [] {
                std::vector<std::string> keys;
                // Held here: the record read afresh lives only as long as this.
                const std::shared_ptr<WonderWheelConfig> config = WonderWheelConfig::Remote();
                // Gives one key per entry, in the record's order: multipliers 1 and 3 give
                // "SpinWonderWheel_x1" and "SpinWonderWheel_x3". An empty list gives no keys.
                for (int multiplier : config->SpinTokenMultipliers) {
                    keys.push_back(fmt::format("SpinWonderWheel_x{}", multiplier));
                }
                return keys;
            },
    };
}

}  // namespace game
