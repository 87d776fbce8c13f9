/*
 * Describes the battle pass to the live event system as one record: how to install it, its cheats,
 * its offer page and shop card, and the remote and saved data it uses.
 */
#include "events/battle_pass/BattlePassModule.h"

#include "core/registry/AddService.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassLayout.h"
#include "events/battle_pass/BattlePassMainButton.h"
#include "events/battle_pass/BattlePassStore.h"

namespace game {
namespace {

void Install() {
    const auto battlePass = AddService<BattlePass>("BattlePassWrapper");
    // The same object answers for both service types. It is registered before the screens are
    // built, because code such as the shop card finds it through Service<BattlePass>().
    ServiceLocator::Add<IPremiumPass>(battlePass);
    InstallBattlePass(battlePass);
}

void AddPoints(const CheatNumbers& number) {
    const auto battlePass = Service<BattlePass>();
    // A negative entry becomes 0, so -5 adds nothing.
    battlePass->BattlePassLevelEndAddToken(std::max(0, number("BattlePassPoint")));
    battlePass->ClearTicketsToShow();
}

void AddBankPoints(const CheatNumbers& number) {
    BattlePassStore::SetTotalBonusBankValue(
        CheatCountPlus(BattlePassStore::GetTotalBonusBankValue(), number("BattlePassBonusBankPoint")));
}

void Reset(const CheatNumbers&) {
    BattlePassStore::ResetPremiumStatus();
    BattlePassStore::SetPrefData(BattlePassPrefData());
    BattlePassStore::SetBattlePassEnterAmount(0);
    // The lines above reset stored values; the running service is switched off premium separately.
    Service<BattlePass>()->SetPremiumActive(false);
}

}  // namespace

LiveEventModule BattlePassModule() {
    return {
        .name = "BattlePass",
        .cheatCategory = "Battle Pass",
        .install = Install,
        .turn = TurnOf<BattlePass>,
        .launchpadOrder = 3,
        .cheats = {{"BattlePassPoint"},
                   {"AddBattlePassPoint", AddPoints},
                   {"BattlePassBonusBankPoint"},
                   {"AddBattlePassBonusBankPoint", AddBankPoints},
                   {"ResetBattlePassPrefs", Reset}},
        .homeButton = "BattlePassButton",
        .endGameOfferPage = BuildPassOfferPage,
        .shopCard = [](ui::Node content) -> Action {
            // The card is built once, and the returned action initializes it again on later calls,
            // if it still exists.
            const Ref<BattlePassShopItem> card = BuildBattlePassShopCard(content);
            return [card] {
                if (card) card->Initialize();
            };
        },
        .remoteRecords = {{"battle_pass_event_config_v3"}},
        .saveRecord = {{"BATTLE_PASS_DATA", BattlePassStore::kPrefDataKey, ""},
                       {"BATTLE_PASS_PREMIUM_ACTIVE", BattlePassStore::kPremiumKey, 0}},
    };
}

}  // namespace game
