#pragma once

#include "Prelude.h"

namespace game {

/// A feature with something to settle when the previous session ended in the middle of a level.
class ILevelOnGoingCheck {
public:
    virtual ~ILevelOnGoingCheck() = default;

    virtual Routine WasLevelOnGoing() = 0;
};

}  // namespace game
