#pragma once

#include "Prelude.h"

namespace game {

/// The finger that teaches the first level, which the board shows for that level and hides for every other.
/// Registered by the tutorials.
class IFirstLevelTutorial {
public:
    virtual ~IFirstLevelTutorial() = default;

    virtual void SetShown(bool shown) = 0;
};

}  // namespace game
