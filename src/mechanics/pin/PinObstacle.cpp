/*
 * Keeps a row of cells out of play until the passenger at the pin's head leaves, or the last one
 * of a glass tunnel there. InitConfig gathers the slots and finds who holds the pin, and must run
 * before RemoveBlockedSlots takes those slots out of the level's list. Each move is then compared
 * with the holder, and the first match returns the slots and plays the pull.
 */
#include "mechanics/pin/PinObstacle.h"

#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/CellConfig.h"
#include "board/slots/Slot.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/Headings.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"

namespace game {
namespace {

constexpr float kLift = 0.85f;
constexpr float kPullDistance = 1.25f;
constexpr float kPullSeconds = 0.35f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.1f;
// Longer than the pull of 0.35 s and the swell of 0.2 s, so the pin starts to shrink only when
// both are over.
constexpr float kVanishDelay = 0.4f;
constexpr float kVanishSeconds = 0.45f;

/// The cell that holds the pin's head lies behind it; a pin without a straight direction is held from the right.
RotationEnum Behind(RotationEnum direction) {
    switch (direction) {
        case RotationEnum::Up: return RotationEnum::Down;
        case RotationEnum::Down: return RotationEnum::Up;
        case RotationEnum::Left: return RotationEnum::Right;
        case RotationEnum::Right: return RotationEnum::Left;
        default: return RotationEnum::Right;
    }
}

}  // namespace

void PinObstacle::InitConfig(Ref<Level> level) {
    level_ = level;
    Hub().OnCharacterMoved.Add(this, &PinObstacle::OnCharacterMoved);
    data_ = cellConfig->PinObstacleData;

    // Step 0 counts, so a pin of length 3 takes steps 0, 1 and 2 from its own cell. Missing and
    // disabled cells are skipped, and the list can be shorter than the pin.
    for (int k = 0; k < data_.Length; ++k) {
        const Vec2Int cell = Level::GetNextSlotByDirection(GridIndex(), data_.Direction, k);
        const Ref<Slot> slot = level->GetSlotByGridIndex(cell);
        if (slot && !slot->cellConfig->IsCellDisabled()) blockedSlots_.push_back(slot);
    }
    if (fitLength) fitLength(data_.Length);
    SceneObject()->SetLocalEuler({0, YawFacingAway(data_.Direction), 0});
    SetPosition(Position() + SceneObject()->Rotation() * Vec3(0, kLift, 0));

    const Ref<Slot> holder =
        level->GetSlotByGridIndex(Level::GetNextSlotByDirection(GridIndex(), Behind(data_.Direction), 1));
    // Without a slot behind the pin neither holder is set, and no move will release it.
    if (!holder) return;
    behindGlassTunnel_ = holder->slotGlassTunnel;
    // A glass tunnel takes precedence: its passengers change, so the one to wait for is asked at
    // each move instead of being fixed here.
    if (!behindGlassTunnel_) targetPassenger_ = holder->characterInTop;
}

void PinObstacle::RemoveBlockedSlots() {
    for (const Ref<Slot>& slot : blockedSlots_) level_->RemoveSlotInSlotList(slot);
}

void PinObstacle::OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> /*slot*/) {
    CheckPassengerMoved(passenger);
}

void PinObstacle::CheckPassengerMoved(const Ref<Passenger>& passenger) {
    if (pinRemoved_ || !passenger) return;
    // For a tunnel, both must hold: it is empty, and the one who moved was its last passenger.
    // Earlier passengers leave the pin in place.
    const bool lets = behindGlassTunnel_ ? behindGlassTunnel_->GetPassengerCountInTunnel() == 0 &&
                                               passenger == behindGlassTunnel_->LastPassenger()
                                         : targetPassenger_ && passenger == targetPassenger_;
    if (!lets) return;
    // Set first, so that later moves turn back at the top and the slots are returned only once.
    pinRemoved_ = true;
    RemovePin();
}

void PinObstacle::RemovePin() {
    // The cells open before the pull is shown. They must be back in the list before the paths are
    // worked out, or passengers would not find the way through.
    for (const Ref<Slot>& slot : blockedSlots_) level_->AddSlotInSlotList(slot);
    level_->InitializePathfinding();
    level_->CheckIfCharactersCanMove();
    Service<ISoundAPI>()->PlaySFX(SoundType::PinPull);

    const Ref<Object> pin = SceneObject();
    // Pulled along its own forward axis, so the turn given in InitConfig decides the way it goes.
    Pending(Tween::Move(pin, pin->Position() + pin->Rotation() * Vec3(0, 0, kPullDistance), kPullSeconds))
        .Ease(Ease::InBack);
    Pending(Tween::Sequence(pin)
                .Append(Tween::Scale(pin, kSwellScale, kSwellSeconds).Ease(Ease::OutCubic))
                .Append(Tween::Scale(pin, 1.f, kSwellSeconds).Ease(Ease::InCubic)));
    // Shrinking ends 0.4 + 0.45 = 0.85 s after the release, and only then is the object switched
    // off.
    Pending(Tween::After(this, kVanishDelay, [pin] {
        Pending(Tween::Scale(pin, 0.f, kVanishSeconds)).Ease(Ease::OutCubic).OnComplete([pin] {
            pin->SetActive(false);
        });
    }));
}

}  // namespace game
