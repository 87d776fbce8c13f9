#pragma once

#include "Prelude.h"
#include "mechanics/CarriedItemPassenger.h"

namespace game {

/// A passenger who carries the key of a chain's colour. When it is sent on its way the key flies into the padlock of
/// the first chain of that colour; then it walks on like a plain passenger.
class PassengerKey final : public CarriedItemPassenger, public IPassengerKeyBehaviour {
public:
    void UnlockChain() override;

private:
    void BuildItem(const Ref<Object>& parent) override;
};

}  // namespace game
