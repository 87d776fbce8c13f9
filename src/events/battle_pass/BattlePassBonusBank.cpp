/*
 * Fills the bonus bank card from the remote config and the stored progress, and picks the season's
 * pass name for its text. Initialize applies the season's look to the background and then calls
 * SetData, which can be called again whenever premium, tiers or the bank's total change, because
 * it sets every part it controls anew.
 */
#include "events/battle_pass/BattlePassBonusBank.h"

#include "core/config/RemoteValues.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"
#include "events/battle_pass/BattlePassStore.h"

namespace game {

namespace {

constexpr float kChestXUnlocked = -330;
constexpr float kChestXLocked = -300;

}  // namespace

// The first active switch wins, so the order matters if two are on at once: with Sky and Sea both
// active the name is Sky Pass.
std::string PassName() {
    if (RemoteValues::IsSkyPassActive()) return "Sky Pass";
    if (RemoteValues::IsTreasurePassActive()) return "Treasure Pass";
    if (RemoteValues::IsPiratePassActive()) return "Pirate Pass";
    if (RemoteValues::IsSeaPassActive()) return "Sea Pass";
    if (RemoteValues::IsSummerPassActive()) return "Summer Pass";
    return "Bus Pass";
}

void BattlePassBonusBank::Initialize() {
    if (RemoteValues::IsWinterPassActive()) {
        background->color = kBlack.WithAlpha(background->color.a);
    } else if (RemoteValues::IsSummerPassActive()) {
        background->SetAlpha(0.75f);
    }
    if (RemoteValues::IsTreasurePassActive() || RemoteValues::IsPiratePassActive() || RemoteValues::IsSeaPassActive() ||
        RemoteValues::IsSummerPassActive()) {
        background->SceneObject()->SetActive(false);
    }
    SetData();
}

void BattlePassBonusBank::SetData() {
    const auto config = BattlePassRemoteConfigs::Remote();
    const bool premium = BattlePassStore::GetPremiumActive();
    const bool unlocked = BattlePassStore::GetAllTiersUnlocked();
    lockImage->SetActive(!premium);
    bar->SceneObject()->SetActive(unlocked);
    const Vec3 chest = chestImage->LocalPosition();
    // Only x moves, to -330 beside the visible bar or -300 without it; y and z are taken from the
    // current position.
    chestImage->SetLocalPosition({unlocked ? kChestXUnlocked : kChestXLocked, chest.y, chest.z});

    const int total = BattlePassStore::GetTotalBonusBankValue();
    currentValue->SetText(fmt::format("{}/{}", total, config->BonusBankLimit));
    // The cast keeps the fraction, so 250 of 1000 fills 0.25 where integer division would give 0,
    // and a limit of 0 leaves the bar empty instead of dividing by it.
    bar->SetFill(config->BonusBankLimit > 0 ? float(total) / float(config->BonusBankLimit) : 0.f);

    const std::string name = PassName();
    const int amount = config->BonusBankEarnAmount;
    const int need = config->BonusBankEarnTicketNeed;
    // The case with both conditions is tested first, so each single test below can take the other
    // condition as false.
    if (premium && unlocked) {
        description->SetText(
            fmt::format("Save {} coins in the Bonus Bank for every {} tickets! Claim the coins when the event ends!",
                        amount, need));
    } else if (premium) {
        description->SetText(
            fmt::format("Complete all the stages and save {} coins in the Bonus Bank for every {} "
                        "tickets! Claim the coins when the event ends!",
                        amount, need));
    } else if (unlocked) {
        description->SetText(
            fmt::format("Save {} coins in the Bonus Bank for every {} tickets! Activate {} to claim "
                        "the coins when the event ends!",
                        amount, need, name));
    } else {
        description->SetText("Activate the " + name + " to unlock the Bonus Bank at the end of the stages!");
    }
}

}  // namespace game
