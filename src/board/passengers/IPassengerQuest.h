#pragma once

#include "Prelude.h"

namespace game {

enum class ColorEnum : int;

/// The collection quest as the board sees it: passengers of the colours that it asks for count as they reach their
/// bus. Registered by the quest.
class IPassengerQuest {
public:
    virtual ~IPassengerQuest() = default;

    /// Counts one passenger of that colour for the level being played, when a quest runs that asks for that colour.
    virtual bool TryCollect(ColorEnum color) = 0;
};

}  // namespace game
