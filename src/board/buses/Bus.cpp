/*
 * Runs one bus from its first passenger until it is emptied again. A passenger is given a seat as
 * soon as it is sent over, so the free seats, the reserved count and the full flag are up to date
 * while it still runs; callbacks and quest collection wait until it sits. Delayed animations are
 * tweens owned by the bus, so a reset can cancel them.
 */
#include "board/buses/Bus.h"

#include "board/buses/BusesManager.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/QuestColors.h"
#include "board/slots/SlotBus.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kDoorsDelay = 0.23f;
constexpr float kFlagDelay = 0.1f;
// Indexed by the number of the `FlagAnimationType`, so the order here must follow the enum.
constexpr std::array kFlagClips{"", "Idle", "Start", "Stop", "Bounce", "Green"};

}  // namespace

// Idle needs no trigger, because the driving clips go back to it on their own. Asking for closed
// doors throws: the "OpenDoors" clip ends by shutting them.
void BusAnimationManager::PlayAnimation(BusAnimationType type) const {
    switch (type) {
        case BusAnimationType::None:
        case BusAnimationType::Idle: return;
        case BusAnimationType::Start: return vehicleAnimator->SetTrigger("Accelerate");
        case BusAnimationType::Stop: return vehicleAnimator->SetTrigger("Break");
        case BusAnimationType::DoorsOpen: return doorAnimator->SetTrigger("OpenDoors");
        case BusAnimationType::DoorsClose: throw std::invalid_argument("A bus's doors close by themselves");
    }
}

void Bus::OnCreate() {
    Hub().OnChangedColorBlind.Add(this, &Bus::UpdateMaterialTexture);
}

// Touches neither the seats nor the full flag, so a reused bus must have been through `ResetBus`
// first. The capacity stored here is the one that the pool later matches.
void Bus::InitConfig(int reservedSlots, Ref<Object> newEntryPosition, int passengerCapacity,
                     Ref<BusesManager> manager) {
    busesManager_ = manager;
    passengerCapacity_ = passengerCapacity;
    entryPosition_ = newEntryPosition;
    hasVIP_ = false;
    reservedSlots_ = reservedSlots;
    SetActive(true);
    RenderReservedSlots(false);
    reservedSlotsHolder->SetActive(reservedSlots > 0);
}

void Bus::SetColor(ColorEnum colorType) {
    colorType_ = colorType;
    UpdateMaterialTexture();
}

void Bus::UpdateMaterialTexture() {
    const Palette palette = PaintPalette();
    for (const Ref<MeshRenderer>& renderer : paintedRenderers) renderer->color = PaintOf(colorType_, palette);
    symbol->SetText(SymbolOf(colorType_));
    symbol->SetActive(palette == Palette::ColorBlind);
}

void Bus::ResetBus() {
    // Delayed calls go first; one left running could still start an animation after the reset.
    KillTweens();
    anim.vehicleAnimator->Play("Idle");
    anim.doorAnimator->Rewind();
    // The flag stays green until this clip is played, so without it the next stage would start
    // with a finished flag.
    flagAnim->Play("Reset");
    isBusFull_ = false;
    for (const Ref<SlotBus>& seat : slotsBus) {
        seat->characterInTop = nullptr;
        seat->StopFXExplosion();
    }
    SetActive(false);
}

int Bus::EmptySeats() const {
    return int(std::ranges::count_if(slotsBus, [](const Ref<SlotBus>& seat) { return !seat->characterInTop; }));
}

// Reservations are a count, not particular seats. With two seats free and one reserved, a plain
// passenger may enter, as 2 > 1; with one free and one reserved it may not, while a reserved
// passenger still can.
bool Bus::CanEnterPassengerInBus(bool isReserved) const {
    return isReserved ? reservedSlots_ >= 1 && EmptySeats() > 0 : EmptySeats() > reservedSlots_;
}

// Only the reservation goes; the number of free seats stays. With one seat free and one reserved,
// a plain passenger can enter afterwards, as 1 > 0. The flag is hidden at zero rather than turned
// green, since nobody took the seat.
bool Bus::ReleaseReservedSeat() {
    if (reservedSlots_ <= 0) return false;
    --reservedSlots_;
    RenderReservedSlots(false);
    reservedSlotsHolder->SetActive(reservedSlots_ > 0);
    return true;
}

// The result is known at once, but the callback comes only at the end of the run, and before the
// quest is counted.
bool Bus::PutCharacterInBus(Ref<Passenger> passenger, std::function<void(Ref<SlotBus>)> endCallback) {
    const Ref<SlotBus> seat = AssignSeat(passenger);
    PlayAnimation(BusAnimationType::DoorsOpen, kDoorsDelay, false);
    passenger->MoveToSlotBus(GetEntryTransform(), seat, [=, this] {
        Call(endCallback, seat);
        CollectSeated(passenger);
    });
    return isBusFull_;
}

// Goes to the seat without using the entry point or the doors, and announces the seated passenger
// itself.
bool Bus::PutCharacterInBusWithPickBooster(Ref<Passenger> passenger, Action endCallback) {
    passenger->MoveToSlotBusWithPickBooster(AssignSeat(passenger), [=, this] {
        Call(endCallback);
        CollectSeated(passenger);
        Hub().OnPassengerSeated.Raise(passenger);
    });
    return isBusFull_;
}

// Expects a free seat, which `CanEnterPassengerInBus` tells beforehand. The seat must be marked
// before the full check, which counts the unmarked ones.
Ref<SlotBus> Bus::AssignSeat(const Ref<Passenger>& passenger) {
    hasVIP_ = hasVIP_ || passenger->IsTypeOf(PassengerType::VIP);
    const Ref<SlotBus> seat = GetEmptySlotBus(passenger->IsReserved());
    seat->characterInTop = passenger;
    isBusFull_ = CheckIfBusFull();
    return seat;
}

Ref<SlotBus> Bus::GetEmptySlotBus(bool reserved) {
    const auto seat = std::ranges::find_if(slotsBus, [](const Ref<SlotBus>& each) { return !each->characterInTop; });
    if (seat == slotsBus.end()) return nullptr;
    if (reserved) {
        // With two reserved, the first such passenger leaves "R 1" on the flag, and the second
        // clears the text and turns it green.
        --reservedSlots_;
        flagParticles->Play();
        PlayFlagAnimation(FlagAnimationType::Bounce, kFlagDelay);
        RenderReservedSlots(reservedSlots_ == 0);
    }
    return *seat;
}

void Bus::RenderReservedSlots(bool isTheLast) {
    reservedSlotsText->SetText(isTheLast ? "" : fmt::format("R {}", reservedSlots_));
    if (isTheLast) PlayFlagAnimation(FlagAnimationType::Green, kFlagDelay);
}

Ref<Object> Bus::GetEntryTransform() const {
    // With two buses in play each is boarded at its own door; otherwise passengers run to the
    // shared point given to `InitConfig`.
    const bool isOneOfTwo = Service<IBoardBoosters>()->IsDoubleBusEnabled() && busesManager_->BusInGame().size() > 1;
    return isOneOfTwo ? localEntryPosition : entryPosition_;
}

void Bus::CollectSeated(const Ref<Passenger>& passenger) const {
    // The order matters: during a seasonal quest nothing is tried for collection here.
    if (!IsSeasonalQuest() && TryCollectForQuest(colorType_)) passenger->PlayCollectableAnim();
}

void Bus::PlayAnimation(BusAnimationType type, bool isInQueue) {
    if (IsActive() && (!isInQueue || playAnimationInQueue)) anim.PlayAnimation(type);
}

void Bus::PlayAnimation(BusAnimationType type, float delay, bool isInQueue) {
    // Whether the bus is active is tested when the delay ends, not now, so a bus hidden meanwhile
    // plays nothing.
    Tween::After(this, delay, [=, this] { PlayAnimation(type, isInQueue); });
}

void Bus::PlayFlagAnimation(FlagAnimationType type) {
    if (type != FlagAnimationType::None && flagAnim->IsActiveAndEnabled()) flagAnim->Play(kFlagClips.at(size_t(type)));
}

void Bus::PlayFlagAnimation(FlagAnimationType type, float delay) {
    Tween::After(this, delay, [=, this] { PlayFlagAnimation(type); });
}

void Bus::KillTweens() {
    // Tweens are filed by owner, and both the component and its scene object can be one.
    Tween::KillAll(this);
    Tween::KillAll(SceneObject());
}

}  // namespace game
