#pragma once

#include "Prelude.h"

namespace game {

class Passenger;

/// The bomb that a passenger carries, which counts the moves down.
/// TODO(bomb): no passenger carries one yet.
class PassengerBomb : public Component {
public:
    void ChangeFromBombToDefaultPassenger() {}

    Ref<Passenger> passenger;
};

}  // namespace game
