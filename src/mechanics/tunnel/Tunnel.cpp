/*
 * Keeps a queue of passenger records and turns the first into a real passenger whenever it is
 * asked and the front slot is free. InitConfig has to run first, since it finds that slot and
 * fills the queue. AddCharacterToSlot claims the slot at once and leaves the visible walk to
 * WalkOutOfTunnel, so the board's state runs ahead of the animation. RemoveCharacterFromSlot
 * reverses a release by putting the record back at the head.
 */
#include "mechanics/tunnel/Tunnel.h"

#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/CellConfig.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerFactory.h"
#include "board/slots/Slot.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/Headings.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kLeastLookSquared = 1e-6f;

}  // namespace

void WalkOutOfTunnel(const Ref<Passenger>& passenger, const Ref<Object>& tunnel, const Ref<Slot>& slot, float seconds,
                     bool grows, bool straightens) {
    passenger->SceneObject()->SetParent(tunnel);
    const Vec3 from = passenger->Position();
    const Vec3 to = slot->StandingPosition();
    // Within about 0.001 units there is no usable direction to look in, so the passenger keeps its
    // rotation. Otherwise the height difference is dropped, to keep it upright.
    if (glm::dot(to - from, to - from) > kLeastLookSquared) {
        passenger->SceneObject()->SetRotation(LookRotation({to.x - from.x, 0, to.z - from.z}));
    }
    // Asked again on each step of the walk, because the slot may change hands before the tween
    // ends. From then on the tweens leave position and rotation alone.
    const auto isStillThere = [passenger, slot] { return slot && slot->characterInTop == passenger; };
    if (seconds > 0) {
        Pending(Tween::Progress(passenger, seconds, [=](float t) {
            if (isStillThere()) passenger->SetPosition(Lerp(from, to, t));
        })).Ease(Ease::OutCubic);
    } else {
        passenger->SetPosition(to);
    }
    if (grows) {
        passenger->SceneObject()->SetLocalScale(0);
        // Not guarded by the slot check: a passenger sent off early must still reach full size.
        Pending(Tween::Scale(passenger, 1.f, kGrowSeconds)).Ease(Ease::OutBack);
    }
    if (straightens) {
        // Waits for the longer of the two animations: a growing passenger with a 0.3 second walk
        // straightens after 0.5, one with a 0.8 second walk after 0.8.
        Pending(Tween::After(passenger, std::max(seconds, grows ? kGrowSeconds : 0.f), [=] {
            if (isStillThere()) passenger->SceneObject()->SetRotation(kNoRotation);
        }));
    }
}

void Tunnel::InitConfig(Ref<Level> level) {
    const RotationEnum facing = cellConfig->cellOrientation;
    model->SetLocalEuler({0, YawFacingAway(facing), 0});
    passengerFactory_ = level->GetServices().passengerFactory;
    slotToPlaceCharacters_ = level->GetSlotByGridIndex(Level::GetNextSlotByDirection(GridIndex(), facing, 1));
    if (slotToPlaceCharacters_) slotToPlaceCharacters_->slotTunnel = this;
    passengersConfig_.assign(cellConfig->passengers.begin(), cellConfig->passengers.end());
    ShowCount();
}

Ref<Passenger> Tunnel::AddCharacterToSlot(float moveCharacterDuration) {
    const Ref<Slot> front = slotToPlaceCharacters_;
    if (!front || passengersConfig_.empty() || front->characterInTop) return {};

    // A copy, because pop_front destroys the element that a reference would point to.
    const PassengerConfig head = passengersConfig_.front();
    const Ref<Passenger> passenger = passengerFactory_->GetPassenger(head.color, Position(), Level::KindOf(head, true));
    passengersConfig_.pop_front();
    ++released_;

    // The passenger carries its own record, which is what RemoveCharacterFromSlot later pushes
    // back into the queue.
    passenger->passengerConfig = head;
    // Before its kind configures itself, so that a hand-holder knows where it stands (and that nobody holds it).
    passenger->SetSlot(front);
    passenger->InitConfig();
    // Must come before the walk, whose steps move the passenger only while the slot names it.
    front->characterInTop = passenger;
    front->DisableEnableCanClick();
    WalkOutOfTunnel(passenger, SceneObject(), front, moveCharacterDuration, true, true);
    ShowCount();
    // Not for those who are already out when the board is shown.
    if (moveCharacterDuration > 0) {
        if (feelRelease) feelRelease();
        Service<ISoundAPI>()->PlaySFX(SoundType::TunnelPop);
    }
    return passenger;
}

void Tunnel::RemoveCharacterFromSlot() {
    const Ref<Slot> front = slotToPlaceCharacters_;
    // With a count of zero, whoever stands in front did not come out of this tunnel and is left
    // there.
    if (!front || !front->characterInTop || released_ == 0) return;

    // Slot, queue and count are all restored before the event is raised, so listeners see the
    // board as it will be, while the passenger itself still exists.
    const Ref<Passenger> passenger = std::exchange(front->characterInTop, nullptr);
    passengersConfig_.push_front(passenger->passengerConfig);
    --released_;
    Hub().OnCharacterRemovedFromTunnel.Raise(passenger);
    passenger->DestroyCharacter();
    ShowCount();
}

bool Tunnel::RemoveCharacterOfColor(ColorEnum colorToRemove) {
    // Searches from the head and only among those still inside, so the released count stays as it
    // is. Taking red from red, blue, red leaves blue, red.
    const auto found = std::ranges::find(passengersConfig_, colorToRemove, &PassengerConfig::color);
    if (found == passengersConfig_.end()) return false;
    passengersConfig_.erase(found);
    ShowCount();
    return true;
}

void Tunnel::ShowCount() {
    textCharactersLeft->SetText(std::to_string(PassengersLeft()));
}

}  // namespace game
