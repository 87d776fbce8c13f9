/*
 * Carries out the cheats behind the panel's buttons. The coin, ticket, streak, skin and win cheats
 * pass straight to a service or a stored preference and keep nothing themselves. The place cheat
 * does more: it keeps its count in storage, reads it back on start and at each level start, and
 * applies it to the bench through SetSlots while the gate is open.
 */
#include "devtools/cheats/CheatWidgets.h"

#include "art/Kit.h"
#include "board/buses/BusSkinManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/slots/SlotsManager.h"
#include "core/config/DeveloperGate.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheCore.h"
#include "core/storage/StoredValue.h"
#include "core/wallet/IWalletAPI.h"
#include "devtools/cheats/CheatLevelLoader.h"
#include "events/win_streak/WinStreakPrefs.h"
#include "platform/Device.h"

namespace game {

namespace {

constexpr std::string_view kSlotCountKey = "UNLOCKED_SLOT_COUNT";
constexpr int kMaxUnlockedSlots = 2;
/// The bench places that the progression unlocks, in the order that the cheat unlocks them.
constexpr std::array kProgressionPlaces{0, 6};

}  // namespace

void CheatMoney::HandleAddMoneyClicked(int amount) {
    Service<IWalletAPI>()->Earn(Currency::Coins, amount, WalletUpdateReason::cheat, true);
}

void CheatMoney::HandleDecreaseMoneyClicked(int amount) {
    Service<IWalletAPI>()->Spend(Currency::Coins, amount, WalletUpdateReason::cheat);
}

void CheatTickets::HandleAddTicketsClicked(int amount) {
    Service<IWalletAPI>()->Earn(Currency::Tickets, amount, WalletUpdateReason::cheat, true);
}

void CheatWinStreak::HandleCheatWinStreakClicked() {
    WinStreakPrefs::SetWinStreakCurrentTier(WinStreakPrefs::GetWinStreakCurrentTier() + 1);
}

void CheatWinStreak::HandleResetWinStreakClicked() {
    WinStreakPrefs::SetWinStreakCurrentTier(0);
}

void CheatBusSkinManager::PopulateDropdown() {
    busSkinDropdown->ClearOptions();
    std::vector<std::string> names;
    for (const BusSkin skin : kBusSkins) names.emplace_back(SkinName(skin));
    busSkinDropdown->AddOptions(std::move(names));
    // The list index is cast straight to a skin, so kBusSkins must hold the skins in the order of
    // their enum values, starting at 0.
    busSkinDropdown->onValueChanged.Add(this, [](int index) { BusSkinManager::ChangeBusSkin(BusSkin(index)); });
    busSkinDropdown->SetValueWithoutNotify(int(BusSkinManager::CurrentSkin()));
}

void CheatPrefManager::RemoveAllPrefs() {
    DeleteAllStored();
    Device::Current().Quit();
}

void CheatWinLevel::HandleClicked() {
    Service<GameplayManager>()->CheatWinLevel();
    // Comes after the win, so that the text is refreshed from the state that the win leaves
    // behind.
    cheatLevelLoader->UpdateLevelText();
}

void DeviceIDDisplay::Start() {
    if (const Ref<OrvantheCore> core = OrvantheCore::Instance()) textField->SetText(core->idfv);
}

int CheatSlotManager::SlotUnlockCount() {
    // The -1 keeps "never chosen" apart from a chosen 0: SetSlots ignores the first and resets the
    // bench for the second.
    return ReadStored(kSlotCountKey, -1);
}

void CheatSlotManager::SetSlotUnlockCount(int count) {
    WriteStored(kSlotCountKey, std::clamp(count, 0, kMaxUnlockedSlots));
}

void CheatSlotManager::Start() {
    slider->SetValueWithoutNotify(SlotUnlockCount());
    ShowCount();
    // The stored count outlives the gate, and must not unlock anything once it is shut.
    if (!SpecialUtils::IsDevEnabled()) return;
    SetSlots(SlotUnlockCount());
    Service<GameplayManager>()->OnStartLevel.Add(this, [this](int) { SetSlots(SlotUnlockCount()); });
}

void CheatSlotManager::SetSlots(int unlockCount) {
    if (unlockCount < 0 || !SpecialUtils::IsDevEnabled()) return;
    // Read before the new count is stored, or a decrease could not be noticed. Going from 2 to 1
    // resets the bench and then unlocks place 0 again; going from 1 to 2 skips the reset.
    const int previous = SlotUnlockCount();
    SetSlotUnlockCount(unlockCount);
    const int count = SlotUnlockCount();
    if (count == 0 || count < previous) Service<SlotsManager>()->ResetSlots();
    if (count == 0) return;
    UnlockSlots(count);
}

void CheatSlotManager::UnlockSlots(int count) {
    const auto slots = Service<SlotsManager>();
    // A count of 1 unlocks place 0, and a count of 2 unlocks places 0 and 6.
    for (int i = 0; i < std::min(count, int(kProgressionPlaces.size())); ++i) slots->UnlockSlot(kProgressionPlaces[i]);
}

void CheatSlotManager::HandleSliderMoved() {
    SetSlots(slider->Value());
    ShowCount();
}

void CheatSlotManager::ShowCount() {
    slotCountText->SetText(std::to_string(SlotUnlockCount()));
}

}  // namespace game
