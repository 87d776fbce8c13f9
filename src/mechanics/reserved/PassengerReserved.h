#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger who boards only into a bus's reserved seats. The seat rule lives with the bus; this kind only shows
/// who it is: a sash in the colour of the reserved flag on the bus, and no shine.
class PassengerReserved final : public PassengerKind {
public:
    void EnterGame(Ref<Passenger> passenger) override;
};

}  // namespace game
