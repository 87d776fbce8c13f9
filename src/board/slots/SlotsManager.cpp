/*
 * Runs the bench as one ordered list: seven base places, then the extra ones, with the power-up
 * place inserted at index 6 while it is in use. SetSlots must come first, because it fills the
 * list and records the x positions from which ShiftTopSlots later moves the row. CheckSlots sends
 * waiting passengers to buses, announces each freed place through OnExitSlot and then lets those
 * at the exit try again. Opening extra places ends in the same retry.
 */
#include "board/slots/SlotsManager.h"

#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/slots/PowerUpAddTileView.h"
#include "board/slots/SlotWaiting.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr int kBasePlaces = 7;
constexpr int kMaxExtraPlaces = 9;
constexpr float kUnlockParticleDelaySeconds = 0.1f;

// The power-up place is listed before the last base place, but stands to its right; the row shifts to stay centred.
constexpr int kPowerUpPosition = 6;
constexpr float kPowerUpOffsetX = 1.34f;
// Half of the 1.33 between base places. For a stage at x 0 the base row runs from -3.99 to 3.99;
// shifted it runs from -4.655 to 3.325, and the power-up place lands at 3.325 + 1.34 = 4.665, so
// the eight places are centred again.
constexpr float kPowerUpRowShiftX = -0.665f;
constexpr float kPowerUpDelaySeconds = 0.5f;
constexpr float kPowerUpRevealSeconds = 0.8f;
constexpr float kPowerUpEffectSeconds = 1;

void SetX(Component& component, float x) {
    Vec3 position = component.Position();
    position.x = x;
    component.SetPosition(position);
}

}  // namespace

void SlotsManager::OnCreate() {
    ServiceLocator::Add<SlotsManager>(this);
}

void SlotsManager::Start() {
    Hub().OnBoosterAddSlots.Add(this, [this] { EnableNextExtraSlots(); });
}

void SlotsManager::SetSlots(Places slots) {
    slots_ = std::move(slots);
    defaultTopWaitingSlotPosXList_.clear();
    // World positions at the moment of this call; a later move of the bench does not update them.
    // A list shorter than seven places makes at() throw.
    for (int i = 0; i < kBasePlaces; ++i) defaultTopWaitingSlotPosXList_.push_back(slots_.at(i)->Position().x);
}

void SlotsManager::SetNextSlots(Places slots) {
    // Places are paired by index and copied while slots_ still holds the old bench, which SetSlots
    // then replaces. Places beyond the shorter list keep their own state.
    for (size_t i = 0; i < std::min(slots.size(), slots_.size()); ++i) slots[i]->SetData(*slots_[i]);
    SetSlots(std::move(slots));
    InitConfig();
}

void SlotsManager::InitConfig() {
    for (const Ref<SlotWaiting>& place : slots_) place->InitConfig();
}

void SlotsManager::ResetSlots() {
    for (const Ref<SlotWaiting>& place : slots_) {
        // Occupants are cleared before the row moves back, so ShiftTopSlots finds no passengers to
        // drag along.
        place->characterInTop = nullptr;
        place->ResetLockStatus();
    }
    MoveTopSlotsDefaultPosition();
    DisableExtraSlots();
}

Ref<SlotWaiting> SlotsManager::GetEmptySlot() const {
    const auto found = std::ranges::find_if(slots_, &SlotWaiting::IsFree);
    return found == slots_.end() ? nullptr : *found;
}

int SlotsManager::TotalSlots() const {
    return int(std::ranges::count_if(slots_, &SlotWaiting::IsUsable));
}

int SlotsManager::GetNumberOfEmptySlots() const {
    return int(std::ranges::count_if(slots_, &SlotWaiting::IsFree));
}

bool SlotsManager::HasPassenger(ColorEnum color) const {
    return std::ranges::any_of(slots_, [color](const Ref<SlotWaiting>& place) {
        return place->characterInTop && place->characterInTop->ColorType() == color;
    });
}

void SlotsManager::CheckSlots() {
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    if (!gameplay->LetsMovesEnd()) return;

    bool isPowerUpSpent = false;
    for (const Ref<SlotWaiting>& place : slots_) {
        const Ref<Passenger> passenger = place->characterInTop;
        if (!passenger) continue;
        const Ref<Bus> bus = GameplayManager::FindBusFor(gameplay->busesManager->BusInGame(), passenger);
        if (!bus) continue;

        // Freed before the event, because a listener may ask whether the bench is full:
        // SlotsWaitingList does so when a single-use place breaks. The local reference still holds
        // the passenger for BoardBus.
        place->characterInTop = nullptr;
        Hub().OnExitSlot.Raise(place);
        if (place == slotPowerUp && DisableSlotPowerUp()) isPowerUpSpent = true;
        gameplay->charactersManager->BoardBus(passenger, bus);
    }
    if (isPowerUpSpent) {
        // Erased after the loop, since erasing inside it would invalidate the iteration. It must
        // also precede the move back, which goes by index: with the power-up place still at index
        // 6, that place would take the last base position and the real last base place would stay
        // shifted.
        std::erase(slots_, slotPowerUp);
        MoveTopSlotsDefaultPosition();
        // As when a single-use place breaks: the places left may all be taken.
        if (AreAllSlotFull()) gameplay->HandleAllSlotsAreFull(true);
    }
    OfferPlacesToThoseAtTheExit();
}

void SlotsManager::OfferPlacesToThoseAtTheExit() {
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    // Asked here too because OpenExtraSlots arrives without having checked it.
    if (gameplay->LetsMovesEnd()) gameplay->charactersManager->RetryCharactersWaitingAtExit();
}

bool SlotsManager::CanActivateExtraSlots() const {
    return timesActivatedExtraSlots_ < kMaxExtraPlaces;
}

void SlotsManager::EnableNextExtraSlots() {
    EnableNextExtraSlots(RemoteValues::SingleUseBoosterExtratileCount());
}

void SlotsManager::EnableNextExtraSlots(int count) {
    OpenExtraSlots(count, &SlotWaiting::SetBreakableBoosterSlot);
}

void SlotsManager::EnableNextTempExtraSlots() {
    OpenExtraSlots(RemoteValues::SingleUseExtratileCount(), &SlotWaiting::SetBreakable);
}

void SlotsManager::OpenExtraSlots(int count, void (SlotWaiting::*mark)()) {
    // Index of the next unopened extra place. With the power-up place in the list and two extras
    // opened it is 7 + 1 + 2 = 10: index 7 is the last base place, 8 and 9 are the opened extras.
    // The counter does not drop when a place breaks, so a broken place is not reopened before
    // DisableExtraSlots resets it.
    const int first = kBasePlaces + (isPowerUpSlotEnabled_ ? 1 : 0) + timesActivatedExtraSlots_;
    for (int i = first; i < int(slots_.size()) && i - first < count; ++i) {
        const Ref<SlotWaiting> place = slots_[i];
        place->SetActive(true);
        std::invoke(mark, *place);
        ++timesActivatedExtraSlots_;
        Tween::After(place, kUnlockParticleDelaySeconds, [place] { place->PlayParticleUnlock(); });
    }
    OfferPlacesToThoseAtTheExit();
}

void SlotsManager::DisableExtraSlots() {
    // Stopped first; a routine still waiting would otherwise insert the power-up place after this
    // cleanup.
    addingPowerUp_.Stop();
    isPowerUpSlotEnabled_ = false;
    slotPowerUp->characterInTop = nullptr;
    slotPowerUp->SetActive(false);
    fxSlotPowerUpParent->SetActive(false);

    timesActivatedExtraSlots_ = 0;
    for (size_t i = kBasePlaces; i < slots_.size(); ++i) slots_[i]->SetActive(false);
}

void SlotsManager::EnableSlotPowerUp(Action onFinish) {
    addingPowerUp_ = Pending(StartRoutine(AddSlotPowerUp(std::move(onFinish))));
}

Routine SlotsManager::AddSlotPowerUp(Action onFinish) {
    isPowerUpSlotEnabled_ = true;
    MoveTopSlotsLeftSide();
    co_await Seconds(kPowerUpDelaySeconds);

    // Read before the insertion, while index 6 is still the last base place. Afterwards that index
    // is the power-up place itself.
    slotPowerUp->SetPosition(slots_.at(kPowerUpPosition)->Position() + kRight * kPowerUpOffsetX);
    slotPowerUp->SetIsPowerUpSlot(true);
    fxSlotPowerUpParent->SetActive(true);
    powerUpAddTileView->Render(kPowerUpRevealSeconds, slotPowerUp);
    slots_.insert(slots_.begin() + kPowerUpPosition, slotPowerUp);
    co_await Seconds(kPowerUpEffectSeconds);

    fxSlotPowerUpParent->SetActive(false);
    Call(onFinish);
}

Ref<SlotWaiting> SlotsManager::DisableSlotPowerUp() {
    // A second call returns empty, so one use is not counted twice. The place stays in slots_,
    // because CheckSlots calls this while iterating over that list and removes it later.
    if (!isPowerUpSlotEnabled_) return {};
    isPowerUpSlotEnabled_ = false;
    fxSlotPowerUpParent->SetActive(false);
    powerUpAddTileView->Hide();
    return slotPowerUp;
}

void SlotsManager::MoveTopSlotsDefaultPosition() {
    ShiftTopSlots(0);
}

void SlotsManager::MoveTopSlotsLeftSide() {
    ShiftTopSlots(kPowerUpRowShiftX);
}

void SlotsManager::ShiftTopSlots(float offset) {
    for (size_t i = 0; i < defaultTopWaitingSlotPosXList_.size(); ++i) {
        // Computed from the recorded position, not the current one, so repeated calls do not add
        // up. Passengers are moved separately to stay on their places.
        const float x = defaultTopWaitingSlotPosXList_[i] + offset;
        SetX(*slots_.at(i), x);
        if (const Ref<Passenger>& passenger = slots_[i]->characterInTop) SetX(*passenger, x);
    }
}

void SlotsManager::UnlockSlot(int position) {
    if (position >= 0 && position < int(slots_.size())) slots_[position]->SetUnlockStatus(true);
}

void SlotsManager::UnlockAllCurrentSlots() {
    for (const Ref<SlotWaiting>& place : slots_) place->SetUnlockStatus(true);
}

}  // namespace game
