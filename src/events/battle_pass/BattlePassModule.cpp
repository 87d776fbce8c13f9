#include "events/battle_pass/BattlePassModule.h"

#include "core/registry/AddService.h"
#include "events/battle_pass/BattlePassLayout.h"
#include "events/battle_pass/BattlePassPrefManager.h"
#include "events/battle_pass/BattlePassWrapper.h"

namespace game {
namespace {

void Install() {
    const auto battlePass = AddService<BattlePassWrapper>("BattlePassWrapper");
    ServiceLocator::Add<BattlePassPanelController>(battlePass);
    ServiceLocator::Add<IPremiumLives>(battlePass);
    InstallBattlePass(battlePass);
}

void AddPoints(const CheatNumbers& number) {
    const auto battlePass = Service<BattlePassWrapper>();
    battlePass->BattlePassLevelEndAddToken(std::max(0, number("BattlePassPoint")));
    battlePass->ClearTicketsToShow();
}

void AddBankPoints(const CheatNumbers& number) {
    BattlePassPrefManager::SetTotalBonusBankValue(
        CheatCountPlus(BattlePassPrefManager::GetTotalBonusBankValue(), number("BattlePassBonusBankPoint")));
}

void Reset(const CheatNumbers&) {
    BattlePassPrefManager::ResetPremiumStatus();
    BattlePassPrefManager::SetPrefData(BattlePassPrefData());
    BattlePassPrefManager::SetBattlePassEnterAmount(0);
    BattlePassPrefManager::SetPremiumActive(false);
}

}  // namespace

LiveEventModule BattlePassModule() {
    return {
        .name = "BattlePass",
        .cheatCategory = "Battle Pass",
        .install = Install,
        .turn = TurnOf<BattlePassWrapper>,
        .launchpadOrder = 3,
        .cheats = {{"BattlePassPoint"},
                   {"AddBattlePassPoint", AddPoints},
                   {"BattlePassBonusBankPoint"},
                   {"AddBattlePassBonusBankPoint", AddBankPoints},
                   {"ResetBattlePassPrefs", Reset}},
        .homeButton = "BattlePassButton",
        .remoteRecords = {{"battle_pass_event_config_v3"}},
    };
}

}  // namespace game
