#pragma once

#include "Prelude.h"

namespace game {

class Passenger;

/// One place of the bench, where a passenger waits for a bus of its colour.
class SlotWaiting : public Component {
public:
    /// The place's tile in one environment. `root` holds the two looks, of which one is shown.
    struct Tile {
        Ref<Object> root;
        Ref<Object> regular;
        /// Marks a single-use place or the power-up place.
        Ref<Object> temporary;
    };

    static constexpr int kNoLevelLock = -1;

    void InitConfig();
    /// Takes over the state of the same place of the stage before.
    void SetData(const SlotWaiting& other);

    bool IsUsable() const { return unlocked_ && IsActive(); }
    bool IsFree() const { return IsUsable() && !characterInTop; }

    bool Unlocked() const { return unlocked_; }
    void SetUnlockStatus(bool unlocked);
    /// Locks or unlocks the place by the player's level.
    void ResetLockStatus();

    bool IsPowerUpSlot() const { return isPowerUpSlot_; }
    void SetIsPowerUpSlot(bool isPowerUpSlot);
    /// Whether the place breaks when its passenger leaves.
    bool IsBreakable() const { return breakableSlot_; }
    /// For a place opened by the continue offer.
    void SetBreakable();
    /// For a place opened by a booster.
    void SetBreakableBoosterSlot();

    void PlayParticleUnlock() { Call(particleUnlock); }

    /// Places 0 and 6 unlock with the player's level.
    int id = 0;
    Tile defaultTile;
    Tile newEnvironmentTile;
    Ref<Object> holderLocked;
    /// Writes the label of the lock.
    std::function<void(const std::string&)> setLockText;
    Action particleUnlock;
    /// The opening at the very level that unlocks the place; it takes the lock away.
    Action feelUnlockLevel;

    Ref<Passenger> characterInTop;

private:
    void OnCreate() override { InitConfig(); }
    void ShowLock(bool isShown);
    void SetDefaultMaterial();
    void InitBreakableTiles();

    int levelToUnlock_ = kNoLevelLock;
    bool unlocked_ = true;
    bool isPowerUpSlot_ = false;
    bool breakableSlot_ = false;
    bool breakableSlotIsActive_ = false;
    bool breakableSlotBoosterIsActive_ = false;
    Tween opening_;
};

}  // namespace game
