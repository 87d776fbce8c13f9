#pragma once

#include "Prelude.h"

namespace game {

/// The points on one stage's road between which the buses drive.
class BusesPositions : public Component {
public:
    /// Moves the queue's anchor to just beyond the left edge of the screen, for good, and returns it.
    Ref<Object> GetQueuePosition();

    /// The stop.
    Ref<Object> gamePosition;
    Ref<Object> queuePosition;
    Ref<Object> exitPosition;
    Ref<Object> instantiatePosition;
    /// Where passengers run to board the bus at the stop.
    Ref<Object> entryDoorsPosition;
};

}  // namespace game
