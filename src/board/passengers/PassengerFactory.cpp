/*
 * Supplies passengers, reusing parked ones before building new ones. The pool listens for
 * OnDestroyCharacter and queues whoever is reported; GetPassenger takes the front of that queue or
 * instantiates, then resets the passenger, adds a behaviour component for its kind and colours it.
 * The pool reference has to be set before the first request.
 */
#include "board/passengers/PassengerFactory.h"

#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerAnimations.h"
#include "board/passengers/PassengerModel.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/bomb/PassengerBomb.h"
#include "mechanics/bridge/PassengerWoodKey.h"
#include "mechanics/chain/PassengerKey.h"
#include "mechanics/chained/PassengerChained.h"
#include "mechanics/curtain/PassengerCurtain.h"
#include "mechanics/frozen/PassengerFrozen.h"
#include "mechanics/holding/PassengerHolding.h"
#include "mechanics/reserved/PassengerReserved.h"
#include "mechanics/secret/PassengerSecret.h"
#include "mechanics/spreading/PassengerSpreading.h"
#include "mechanics/spreading/PassengerSpreadingIvy.h"
#include "mechanics/stanchion/PassengerStanchion.h"
#include "mechanics/time_carrier/PassengerTimeCarrier.h"
#include "mechanics/vip/PassengerVIP.h"

namespace game {

void PoolingPassengers::OnCreate() {
    // Parking happens through this event, so a passenger has to be announced on the hub to be
    // reused.
    Hub().OnDestroyCharacter.Add(this, &PoolingPassengers::AddCharacterToPool);
}

void PoolingPassengers::AddCharacterToPool(Ref<Passenger> character) {
    // Listed twice, it would be handed out for two cells.
    if (std::ranges::find(charactersPool_, character) == charactersPool_.end()) charactersPool_.push_back(character);
}

Ref<Passenger> PoolingPassengers::GetCharacterFromPool() {
    if (charactersPool_.empty()) return nullptr;
    const Ref<Passenger> character = charactersPool_.front();
    charactersPool_.pop_front();
    return character;
}

void PoolingPassengers::ReleaseIdle() {
    // The queue is emptied before the loop starts, so a passenger parked while others are being
    // destroyed joins the new queue and does not disturb the iteration.
    for (const Ref<Passenger>& character : std::exchange(charactersPool_, {})) {
        // A queued reference may have gone empty if its object was destroyed elsewhere.
        if (character) character->SceneObject()->Destroy();
    }
}

void PassengerFactory::OnCreate() {
    ServiceLocator::Add<PassengerFactory>(this);
}

Ref<Passenger> PassengerFactory::GetPassenger(ColorEnum colorType, Vec3 position, PassengerType passengerType) {
    // A colour without a detail throws here, before a passenger is taken from the pool, so none is
    // lost.
    const ColorDetail colors = GetColorDetailByColor(colorType).value();
    Ref<Passenger> passenger = poolingPassengers->GetCharacterFromPool();
    // Covers an empty pool as well as an empty reference that was still queued.
    if (!passenger) passenger = Instantiate(BuildPassenger, SceneObject());

    passenger->SetPosition(position);
    passenger->SetActive(true);
    // A reused passenger may have been parked while running or sitting, so its animations are
    // switched off and its clock restarted as idle.
    passenger->DisableAnimations();
    passenger->characterAnimations->PlayAnimation(CharacterAnimationType::Idle);
    passenger->SetBehaviour(passengerType, GetPassengerBehaviour(passengerType, passenger));
    passenger->SetColor(colorType, colors, this);
    return passenger;
}

// Adds a component on each call and removes none. The previous behaviour has to have left through
// ExitGame, which destroys it, or two kinds would sit on one object. A new kind needs its own case
// here, or it falls through to the plain passenger.
Ref<PassengerKind> PassengerFactory::GetPassengerBehaviour(PassengerType type, const Ref<Passenger>& passenger) {
    Object& object = *passenger->SceneObject();
    switch (type) {
        case PassengerType::Reserved: return object.Add<PassengerReserved>();
        case PassengerType::Secret: return object.Add<PassengerSecret>();
        case PassengerType::Chained: return object.Add<PassengerChained>();
        case PassengerType::Curtain: return object.Add<PassengerCurtain>();
        case PassengerType::VIP: return object.Add<PassengerVIP>();
        case PassengerType::Frozen: return object.Add<PassengerFrozen>();
        case PassengerType::Holding: return object.Add<PassengerHolding>();
        case PassengerType::Bomb: return object.Add<PassengerBomb>();
        case PassengerType::TimeCarrier: return object.Add<PassengerTimeCarrier>();
        case PassengerType::Stanchion: return object.Add<PassengerStanchion>();
        case PassengerType::Key: return object.Add<PassengerKey>();
        case PassengerType::WoodKey: return object.Add<PassengerWoodKey>();
        case PassengerType::Spreading: return object.Add<PassengerSpreading>();
        case PassengerType::SpreadingIvy: return object.Add<PassengerSpreadingIvy>();
        case PassengerType::Normal:
        default: return object.Add<PassengerNormal>();
    }
}

}  // namespace game
