#pragma once

#include "Prelude.h"

namespace game {

class Passenger;

/// One seat of a bus.
class SlotBus : public Component {
public:
    void PlayFXExplosion() { fxExplosion->SetActive(true); }
    void StopFXExplosion() { fxExplosion->SetActive(false); }

    Ref<Object> fxExplosion;
    /// Set as soon as the passenger is sent to the bus, before it arrives.
    Ref<Passenger> characterInTop;
};

}  // namespace game
