/*
 * Counts wins while the event is active, and owes one chest of 250 coins when an edition closes on
 * at least three of them.
 */
#include "events/chest_run/ChestRun.h"

#include "core/registry/AddService.h"

namespace game {

void ChestRunManager::FinishEdition(DateTime) {
    // Must run before StartNewEdition, which zeroes the wins; five wins still owe one chest.
    if (Wins() >= kChestRunWins) Owe({{.ChestType = "Tier1", .Rewards = {{"Coin", kChestRunCoins}}}});
}

void ChestRunManager::OnLevelEnd(bool isWin) {
    if (isWin && IsEventActive()) WriteStored(kChestRunWinsKey, Wins() + 1);
}

Routine ChestRunManager::RunStep() {
    ++turns_;
    co_return;
}

LiveEventModule ChestRunModule() {
    return {
        .name = "ChestRun",
        .cheatCategory = "Chest Run",
        .install = [] { AddService<ChestRunManager>("ChestRunManager"); },
        .turn = TurnOf<ChestRunManager>,
        .launchpadOrder = 9,
        .cheats = {{"ResetChestRun", [](const CheatNumbers&) { WriteStored(kChestRunWinsKey, 0); }}},
    };
}

}  // namespace game
