/*
 * Feeds a queue of passengers through a straight run of cells, of which only the last, the mouth,
 * is left in the level's slot list. InitConfig collects the cells and the queue, and must come
 * before RemoveBlockedSlots, which needs level_. AddCharacterToSlot moves everybody one cell on
 * and fills the gaps from the queue; RemoveCharacterFromSlot does the reverse. Passengers are
 * linked both ways with their slots, and released_ counts those taken from the queue and not put
 * back.
 */
#include "mechanics/glass_tunnel/GlassTunnel.h"

#include "board/gameplay/Level.h"
#include "board/level/CellConfig.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerFactory.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "mechanics/Headings.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

constexpr float kStepBackSeconds = 0.6f;

}  // namespace

void GlassTunnel::InitConfig(Ref<Level> level) {
    const RotationEnum facing = cellConfig->cellOrientation;
    model->SetLocalEuler({0, YawFacingAway(facing), 0});
    passengerFactory_ = level->GetServices().passengerFactory;
    for (int k = 0; k <= cellConfig->glassTunnelLength; ++k) {
        const Ref<Slot> slot = level->GetSlotByGridIndex(Level::GetNextSlotByDirection(GridIndex(), facing, k));
        if (slot) slot->slotGlassTunnel = this;
        // Missing slots are stored as null too, so that an index is still the distance from the
        // tunnel. A length of 3 gives four cells, 0 to 3, with the mouth at 3.
        slotsToPlaceCharacters_.push_back(slot);
    }
    if (fitLength) fitLength(int(slotsToPlaceCharacters_.size()));
    passengersConfig_.assign(cellConfig->passengers.begin(), cellConfig->passengers.end());
    ShowCount();
    level_ = level;
}

void GlassTunnel::RemoveBlockedSlots() {
    for (size_t cell = 0; cell + 1 < slotsToPlaceCharacters_.size(); ++cell) {
        if (const Ref<Slot>& slot = slotsToPlaceCharacters_[cell]) level_->RemoveSlotInSlotList(slot);
    }
}

std::vector<Ref<Passenger>> GlassTunnel::AddCharacterToSlot(float moveCharacterDuration) {
    std::vector<Ref<Passenger>> made;
    const Ref<Slot> mouth = ExitSlot();
    if (!mouth || mouth->characterInTop) {
        ShowCount();
        return made;
    }

    auto& run = slotsToPlaceCharacters_;
    // Goes from the mouth backwards, so that each passenger steps into a cell just emptied: A, B,
    // C and an empty mouth become an empty cell, A, B, C.
    for (size_t cell = run.size() - 1; cell-- > 0;) {
        if (!run[cell] || !run[cell]->characterInTop || !run[cell + 1]) continue;
        PutOnCell(std::exchange(run[cell]->characterInTop, nullptr), cell + 1, moveCharacterDuration, false);
    }
    // Filling also starts at the mouth, so the head of the queue stands nearest to the way out.
    // Five waiting passengers and four empty cells put the first at the mouth and the fourth at
    // cell 0, and leave the fifth in the queue.
    for (size_t cell = run.size(); cell-- > 0 && !passengersConfig_.empty();) {
        if (!run[cell] || run[cell]->characterInTop) continue;
        const PassengerConfig head = passengersConfig_.front();
        passengersConfig_.pop_front();
        ++released_;

        const Ref<Passenger> passenger =
            passengerFactory_->GetPassenger(head.color, Position(), Level::KindOf(head, true));
        passenger->passengerConfig = head;
        passenger->SetSlot(run[cell]);
        // Only here, where it is made: a kind that configures itself again would subscribe twice to the moves.
        passenger->InitConfig();
        PutOnCell(passenger, cell, moveCharacterDuration, cell == 0);
        made.push_back(passenger);
    }
    ShowCount();
    return made;
}

void GlassTunnel::PutOnCell(const Ref<Passenger>& passenger, size_t cell, float seconds, bool grows) {
    const Ref<Slot>& slot = slotsToPlaceCharacters_.at(cell);
    const bool isMouth = cell + 1 == slotsToPlaceCharacters_.size();
    // Those behind the mouth are marked stuck and switched off; for the one at the mouth only the
    // mark is cleared here.
    passenger->isItStucked = !isMouth;
    if (isMouth) lastPassenger_ = passenger;
    if (!isMouth) passenger->SetCharacterOnOff(false);
    slot->characterInTop = passenger;
    passenger->SetSlot(slot);
    slot->DisableEnableCanClick();
    WalkOutOfTunnel(passenger, SceneObject(), slot, seconds, grows, isMouth);
    // Everybody in the tube looks down it, towards the mouth.
    const Vec3 along = ExitSlot()->Position() - Position();
    // A tunnel whose mouth lies at its own position gives a zero vector, which has no direction to
    // look along.
    if (glm::dot(along, along) > 0) passenger->SceneObject()->SetRotation(LookRotation(along));
}

// Empties the mouth for a passenger that an undo brings back. Whoever stands in cell 0 returns to
// the front of the queue, which keeps the order of release; if that cell is empty, the queue stays
// as it is and the others only step back.
void GlassTunnel::RemoveCharacterFromSlot() {
    auto& run = slotsToPlaceCharacters_;
    if (run.empty()) return;
    if (const Ref<Slot>& back = run.front(); back && back->characterInTop && released_ > 0) {
        const Ref<Passenger> passenger = std::exchange(back->characterInTop, nullptr);
        passengersConfig_.push_front(passenger->passengerConfig);
        --released_;
        // Raised before the passenger is destroyed, so listeners still receive a live one.
        Hub().OnCharacterRemovedFromTunnel.Raise(passenger);
        passenger->DestroyCharacter();
    }
    // Runs upwards from cell 1, the opposite way to AddCharacterToSlot, so that the cell behind
    // has been emptied first.
    for (size_t cell = 1; cell < run.size(); ++cell) {
        if (!run[cell] || !run[cell]->characterInTop || !run[cell - 1]) continue;
        const Ref<Passenger> passenger = std::exchange(run[cell]->characterInTop, nullptr);
        passenger->isItStucked = true;
        passenger->SetCharacterOnOff(false);
        run[cell - 1]->characterInTop = passenger;
        passenger->SetSlot(run[cell - 1]);
        WalkOutOfTunnel(passenger, SceneObject(), run[cell - 1], kStepBackSeconds, cell - 1 == 0, false);
    }
    ShowCount();
}

// Looks only among those still waiting, not those already in the glass, and takes out the first
// match.
bool GlassTunnel::RemoveCharacterOfColor(ColorEnum colorToRemove) {
    const auto found = std::ranges::find(passengersConfig_, colorToRemove, &PassengerConfig::color);
    if (found == passengersConfig_.end()) return false;
    passengersConfig_.erase(found);
    ShowCount();
    return true;
}

int GlassTunnel::GetPassengerCountInTunnel() const {
    if (slotsToPlaceCharacters_.empty()) return int(passengersConfig_.size());
    // The passenger at the mouth counts as already out, so the last cell is skipped; the check
    // above keeps end() - 1 valid.
    const auto inside = std::ranges::count_if(slotsToPlaceCharacters_.begin(), slotsToPlaceCharacters_.end() - 1,
                                              [](const Ref<Slot>& slot) { return slot && slot->characterInTop; });
    return int(passengersConfig_.size() + inside);
}

void GlassTunnel::ShowCount() {
    textCharactersLeft->SetText(std::to_string(GetPassengerCountInTunnel()));
}

}  // namespace game
