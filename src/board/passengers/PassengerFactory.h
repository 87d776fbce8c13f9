#pragma once

#include "Prelude.h"
#include "board/passengers/ColorTables.h"

namespace game {

class Passenger;
class PassengerKind;

/// Keeps parked passengers for later stages, first in, first out.
class PoolingPassengers : public Component {
public:
    void AddCharacterToPool(Ref<Passenger> character);
    /// Empty when none is left.
    Ref<Passenger> GetCharacterFromPool();
    /// Destroys the parked passengers.
    void ReleaseIdle();

private:
    void OnCreate() override;

    std::deque<Ref<Passenger>> charactersPool_;
};

/// Hands out passengers of a colour and a kind.
class PassengerFactory : public Component {
public:
    /// The caller goes on to give it a record and a slot, and to configure it.
    Ref<Passenger> GetPassenger(ColorEnum colorType, Vec3 position, PassengerType passengerType);
    /// A new behaviour on that passenger's object; a plain one for a value that names no kind.
    static Ref<PassengerKind> GetPassengerBehaviour(PassengerType type, const Ref<Passenger>& passenger);
    std::optional<ColorDetail> GetColorDetailByColor(ColorEnum colorType) const { return DetailOf(colorType); }

    Ref<PoolingPassengers> poolingPassengers;

private:
    void OnCreate() override;
};

}  // namespace game
