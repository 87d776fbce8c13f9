/*
 * Prepares pooled cells for their next use and answers taps on the passengers that stand on them,
 * with `ResetSlot` clearing the last use and `InitConfig` setting up the new one.
 */
#include "board/slots/Slot.h"

#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "core/config/RemoteValues.h"

namespace game {
namespace {

constexpr float kTapBlockSeconds = 0.2f;

}  // namespace

void Slot::ResetSlot() {
    characterInTop = nullptr;
    cellConfig = nullptr;
    slotTunnel = nullptr;
    slotGlassTunnel = nullptr;
    slotStanchionData.reset();
    SetGridIndex({0, 0});
    canClick_ = true;
    // Undoes a `DisableModel` from the cell's last use.
    model->SetActive(true);
}

void Slot::InitConfig(std::shared_ptr<CellConfig> config, Vec2Int gridIndex) {
    cellConfig = std::move(config);
    SetGridIndex(gridIndex);

    const bool isNewEnvironment = RemoteValues::IsNewEnvironmentActive();
    defaultModel->SetActive(!isNewEnvironment);
    newEnvironmentModel->SetActive(isNewEnvironment);
}

bool Slot::CheckCanMove() const {
    return !slotStanchionData || !slotStanchionData->slotStanchion;
}

void Slot::PerformFeedbackImmovable() {
    // Needs a passenger on the cell. A stuck one shows no reaction at all, and one held by a
    // stanchion shows the emoji without turning.
    if (characterInTop->isItStucked) return;
    if (CheckCanMove()) characterInTop->RotateLeftAndRight();
    characterInTop->PlayAngryEmoji();
}

void Slot::DisableEnableCanClick() {
    canClick_ = false;
    Pending(Tween::After(this, kTapBlockSeconds, [this] { canClick_ = true; }));
}

void Slot::DisableModel() {
    model->SetActive(false);
}

}  // namespace game
