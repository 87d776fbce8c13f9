#pragma once

#include "Prelude.h"
#include "board/passengers/PassengerKind.h"

namespace game {

/// A passenger who boards only into a bus's reserved seats. The seat rule lives with the bus; this kind only shows
/// who it is: it carries the bus's reserved flag and never shines.
class PassengerReserved final : public PassengerKind {
public:
    void EnterGame(Ref<Passenger> passenger) override;
};

}  // namespace game
