/*
 * Decides whether a bench place is open and which of its tiles is shown. InitConfig reads the
 * remote settings, picks the tile of the environment and ends in ResetLockStatus, which compares
 * the stored player level with the place's own level and hands the result to SetUnlockStatus. The
 * power-up and single-use setters store a flag and then call SetDefaultMaterial, which derives the
 * look from those flags.
 */
#include "board/slots/SlotWaiting.h"

#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"

namespace game {
namespace {

/// A place that opens with the player's level.
struct LevelLock {
    int id;
    const char* remoteKey;
    int defaultLevel;
    /// It is also open when the stored count of unlocked places has reached this.
    int ordinal;
};
constexpr std::array kLevelLocks{LevelLock{0, "Slot_Unlock_1", 80, 1}, LevelLock{6, "Slot_Unlock_2", 199, 2}};

constexpr float kOpeningDelaySeconds = 0.5f;

const LevelLock* LevelLockOf(int id) {
    const auto found = std::ranges::find(kLevelLocks, id, &LevelLock::id);
    return found == kLevelLocks.end() ? nullptr : &*found;
}

int PlayerLevel() {
    return ReadStored("LEVEL", 1);
}

}  // namespace

void SlotWaiting::InitConfig() {
    SetDefaultMaterial();
    InitBreakableTiles();
    if (const LevelLock* lock = LevelLockOf(id)) {
        levelToUnlock_ = Service<IConfigAPI>()->GetInt(lock->remoteKey, lock->defaultLevel);
    }

    const bool isNewEnvironment = RemoteValues::IsNewEnvironmentActive();
    defaultTile.root->SetActive(!isNewEnvironment);
    newEnvironmentTile.root->SetActive(isNewEnvironment);
    // Comes last because it compares against levelToUnlock_, read above. A place without a
    // LevelLock keeps kNoLevelLock there and is open at once.
    ResetLockStatus();
}

// The occupant is not carried over: characterInTop stays as it is in the new place.
void SlotWaiting::SetData(const SlotWaiting& other) {
    unlocked_ = other.unlocked_;
    isPowerUpSlot_ = other.isPowerUpSlot_;
    breakableSlot_ = other.breakableSlot_;
    breakableSlotIsActive_ = other.breakableSlotIsActive_;
    breakableSlotBoosterIsActive_ = other.breakableSlotBoosterIsActive_;
    SetDefaultMaterial();
    SetActive(other.SceneObject()->IsActiveSelf());
}

void SlotWaiting::SetUnlockStatus(bool unlocked) {
    unlocked_ = unlocked;
    // At the level that opens the place, the lock stays for the opening to take away.
    ShowLock(!unlocked_ || PlayerLevel() == levelToUnlock_);
}

void SlotWaiting::ResetLockStatus() {
    const int level = PlayerLevel();
    const LevelLock* lock = LevelLockOf(id);
    // With a stored count of 1, place 0 (ordinal 1) is open at any level, while place 6 (ordinal
    // 2) still waits for its level.
    const bool isGranted = lock && ReadStored("SLOTS_UNLOCKED", -1) >= lock->ordinal;
    SetUnlockStatus(isGranted || level >= levelToUnlock_ || levelToUnlock_ == kNoLevelLock);

    // An opening still pending from an earlier call is dropped, so it cannot play twice. With
    // levelToUnlock_ at 80, level 79 shows the lock, level 80 shows it until feelUnlockLevel runs,
    // and level 81 shows none.
    opening_.Kill();
    if (level == levelToUnlock_) opening_ = Tween::After(this, kOpeningDelaySeconds, [this] { Call(feelUnlockLevel); });
}

void SlotWaiting::ShowLock(bool isShown) {
    if (isShown) Call(setLockText, fmt::format("LVL {}", levelToUnlock_));
    holderLocked->SetActive(isShown);
}

void SlotWaiting::SetIsPowerUpSlot(bool isPowerUpSlot) {
    isPowerUpSlot_ = isPowerUpSlot;
    SetDefaultMaterial();
}

void SlotWaiting::SetBreakable() {
    // With the setting off the place stays a lasting one, and an earlier mark is kept.
    breakableSlot_ |= breakableSlotIsActive_;
    SetDefaultMaterial();
}

void SlotWaiting::SetBreakableBoosterSlot() {
    breakableSlot_ |= breakableSlotBoosterIsActive_;
    SetDefaultMaterial();
}

void SlotWaiting::SetDefaultMaterial() {
    const bool isTemporary = isPowerUpSlot_ || breakableSlot_;
    for (const Tile& tile : {defaultTile, newEnvironmentTile}) {
        tile.regular->SetActive(!isTemporary);
        tile.temporary->SetActive(isTemporary);
    }
}

void SlotWaiting::InitBreakableTiles() {
    breakableSlotIsActive_ = RemoteValues::SingleUseExtratileIsActive();
    breakableSlotBoosterIsActive_ = RemoteValues::SingleUseExtratileBoosterIsActive();
}

}  // namespace game
