#pragma once
// The cheats of the developers' panel, each acting at once on the live game through its ordinary services.

#include "Prelude.h"

namespace game {

class CheatLevelLoader;
namespace kit {
class Dropdown;
}

/// A whole number within its bounds, moved by step buttons.
class CheatStepper : public Component {
public:
    int Value() const { return value_; }
    void SetValueWithoutNotify(int value) { value_ = std::clamp(value, minimum, maximum); }
    void Step(int amount) {
        SetValueWithoutNotify(int(std::clamp<int64_t>(int64_t(value_) + amount, minimum, maximum)));
    }

    int minimum = 0;
    int maximum = 0;

private:
    int value_ = 0;
};

class CheatMoney : public Component {
public:
    void HandleAddMoneyClicked(int amount);
    /// Refused by the wallet when the balance is short.
    void HandleDecreaseMoneyClicked(int amount);
};

class CheatTickets : public Component {
public:
    void HandleAddTicketsClicked(int amount);
};

class CheatWinStreak : public Component {
public:
    void HandleCheatWinStreakClicked();
    /// Only the tier; the rest of the streak stays.
    void HandleResetWinStreakClicked();
};

/// Puts the buses in any skin.
class CheatBusSkinManager : public Component {
public:
    void PopulateDropdown();

    Ref<kit::Dropdown> busSkinDropdown;

private:
    void OnCreate() override { PopulateDropdown(); }
};

class CheatPrefManager : public Component {
public:
    /// Deletes every stored key and ends the game, so that the next start is a new player's.
    void RemoveAllPrefs();
};

class CheatWinLevel : public Component {
public:
    void HandleClicked();

    Ref<CheatLevelLoader> cheatLevelLoader;
};

/// Shows the device's identifier, to be read off and copied.
class DeviceIDDisplay : public Component {
public:
    Ref<ui::Text> textField;

private:
    void Start() override;
};

/// Unlocks the bench's two progression places early, for as long as the developer gate is open.
class CheatSlotManager : public Component {
public:
    /// -1 when no count was chosen.
    static int SlotUnlockCount();
    /// Stored within 0 to 2.
    static void SetSlotUnlockCount(int count);

    /// A negative count does nothing. A lower count, or 0, empties the bench first.
    void SetSlots(int unlockCount);
    void UnlockSlots(int count);
    void HandleSliderMoved();

    /// Stands in for a slider from 0 to 2.
    Ref<CheatStepper> slider;
    Ref<ui::Text> slotCountText;

private:
    void Start() override;
    void ShowCount();
};

}  // namespace game
