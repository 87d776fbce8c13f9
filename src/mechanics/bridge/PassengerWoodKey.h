#pragma once

#include "Prelude.h"
#include "mechanics/CarriedItemPassenger.h"

namespace game {

/// A passenger who carries a plank for the bridge of its wood. When it is sent on its way the plank flies to the
/// bridge and is laid; then it walks on like a plain passenger.
class PassengerWoodKey final : public CarriedItemPassenger, public IPassengerWoodKeyBehaviour {
public:
    void UnlockWoodKey() override;

private:
    void BuildItem(const Ref<Object>& parent) override;
};

}  // namespace game
