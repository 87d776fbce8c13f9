/*
 * Sets up a post's tapes and their holders, and opens the cells beneath a tape when its holder
 * goes. InitConfig stores the tape and its covered cells on the holder's slot, where
 * RemoveBlockedSlots and ReleaseStanchion find them again. A holder leaves by moving off, reported
 * through the hub, or by being picked; both ways end in ReleaseStanchion. InitConfig has to come
 * first, as it sets the level that the other steps use.
 */
#include "mechanics/stanchion/Stanchion.h"

#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/CellConfig.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerFactory.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "mechanics/stanchion/PassengerStanchion.h"

namespace game {
namespace {

constexpr float kAppearSeconds = 0.5f;

/// Whether the holder takes the tape in its left hand, which the direction alone decides.
bool IsLeftHand(RotationEnum direction) {
    using enum RotationEnum;
    switch (direction) {
        case Up:
        case Down:
        case Left:
        case Down_Left:
        case Left_Up: return false;
        default: return true;
    }
}

/// How far the holder turns beyond facing away from the post: sideways to the tape, with the holding hand on the
/// post's side.
float ExtraYaw(RotationEnum direction) {
    if (direction == RotationEnum::None) return 0;
    return IsLeftHand(direction) ? -90 : 90;
}

/// The holder looks from the post towards its cell, then turns by the direction's extra yaw.
float HolderYaw(Vec3 post, Vec3 cell, RotationEnum direction) {
    const Vec3 away = cell - post;
    return glm::degrees(std::atan2(away.x, away.z)) + ExtraYaw(direction);
}

}  // namespace

void Stanchion::InitConfig(Ref<Level> level) {
    level_ = level;
    passengerFactory_ = level->GetServices().passengerFactory;
    Hub().OnCharacterMoved.Add(this, &Stanchion::OnCharacterMoved);

    for (PassengerConfig record : cellConfig->passengers) {
        const RotationEnum direction = record.stanchionData.stanchionDirection;
        const int length = record.stanchionData.stanchionLength;
        Slot::SlotStanchionData data{.slotStanchion = this};
        // The tape covers the cells short of the holder: with length 3, steps 1 and 2 are covered
        // and step 3 is the holder's. Cells missing from the level are left out.
        for (int k = 1; k < length; ++k) {
            if (const Ref<Slot> slot =
                    level->GetSlotByGridIndex(Level::GetNextSlotByDirection(GridIndex(), direction, k))) {
                data.slots.push_back(slot);
            }
        }
        const Ref<Slot> holderSlot =
            level->GetSlotByGridIndex(Level::GetNextSlotByDirection(GridIndex(), direction, length));
        // Set on this copy of the record before it is queued, because the holder takes the copy as
        // its own config and chooses its pose from it.
        record.stanchionData.leftHand = IsLeftHand(direction);
        data.stanchionTape = buildTape(SceneObject());
        if (holderSlot) {
            const Vec3 standing = holderSlot->StandingPosition();
            data.stanchionTape->SetLength(Position(),
                                          PassengerStanchion::HandPoint(standing, record.stanchionData.leftHand,
                                                                        HolderYaw(Position(), standing, direction)));
            // Stored only after the cells and the tape have been filled in, since a release works
            // from this data alone.
            holderSlot->slotStanchionData = data;
        }
        passengersConfig_.push_back(record);
        const Ref<Passenger> holder = AddCharacterToSlot(holderSlot);
        if (holder) level->AddCharacter(holder);
        // Both lists grow on every pass, even with an empty slot or holder, so that one index
        // means the same tape in each. OnPassengerPicked relies on that.
        slotToPlaceCharacters_.push_back(holderSlot);
        holders_.push_back(holder);
    }
}

void Stanchion::RemoveBlockedSlots() {
    for (const Ref<Slot>& holderSlot : slotToPlaceCharacters_) {
        if (!holderSlot || !holderSlot->slotStanchionData) continue;
        for (const Ref<Slot>& slot : holderSlot->slotStanchionData->slots) level_->RemoveSlotInSlotList(slot);
    }
}

Ref<Passenger> Stanchion::AddCharacterToSlot(const Ref<Slot>& slot) {
    if (!slot || passengersConfig_.empty() || slot->characterInTop) return nullptr;
    const PassengerConfig record = passengersConfig_.front();
    passengersConfig_.pop_front();

    const Ref<Passenger> holder = passengerFactory_->GetPassenger(record.color, Position(), PassengerType::Stanchion);
    holder->SceneObject()->SetParent(level_->charsParent);
    holder->SceneObject()->SetLocalScale(Vec3(0));
    // The record and the slot are assigned before InitConfig, so the holder is configured with
    // both in place.
    holder->passengerConfig = record;
    holder->SetSlot(slot);
    holder->InitConfig();
    // The same yaw was used for the end of the tape in InitConfig, so the hand and the tape meet.
    const Vec3 turn(0, HolderYaw(Position(), slot->StandingPosition(), record.stanchionData.stanchionDirection), 0);
    holder->model->SetLocalRotation(Euler(turn));
    holder->UpdateOriginalRotation(turn);

    slot->characterInTop = holder;
    slot->DisableEnableCanClick();
    // The holder starts at the post at zero scale, then slides to its cell and grows over the same
    // half second.
    Pending(Tween::Move(holder, slot->StandingPosition(), kAppearSeconds).Ease(Ease::OutBack));
    Tween::Scale(holder, 1, kAppearSeconds).Ease(Ease::OutBack);
    return holder;
}

void Stanchion::OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> slot) {
    if (std::ranges::find(slotToPlaceCharacters_, slot) != slotToPlaceCharacters_.end()) {
        ReleaseStanchion(passenger, slot);
    }
}

void Stanchion::OnPassengerPicked(Ref<Passenger> passenger) {
    for (size_t i = 0; i < holders_.size(); ++i) {
        if (holders_[i] == passenger) ReleaseStanchion(passenger, slotToPlaceCharacters_.at(i));
    }
}

void Stanchion::ReleaseStanchion(const Ref<Passenger>& passenger, const Ref<Slot>& slot) {
    if (!slot || !slot->slotStanchionData) return;
    // The passenger may be empty or of another kind; the tape is released and the cells reopened
    // all the same.
    if (const Ref<PassengerStanchion> holder = passenger ? passenger->As<PassengerStanchion>() : nullptr) {
        holder->LetGo();
    }
    const Slot::SlotStanchionData& data = *slot->slotStanchionData;
    data.stanchionTape->ReleaseTape();
    for (const Ref<Slot>& cell : data.slots) level_->AddSlotInSlotList(cell);
    // Paths are worked out again only after all the cells are back in the level's list, so that
    // they can lead through them.
    level_->InitializePathfinding();
}

}  // namespace game
