/*
 * Edits and queries one passenger's record; held hands are kept as a list of directions, apart
 * from the attributes that a reset clears.
 */
#include "board/level/PassengerConfig.h"

namespace game {

bool PassengerConfig::HasConnection(RotationEnum direction) const {
    return std::ranges::count(connectionDirections, direction) > 0;
}

bool PassengerConfig::HasUniqueAttributes() const {
    return isSecret || isReserved || isVip || isChained || isFrozen || HasBomb() || HasCurtain() || HasCarriedItem() ||
           HasKey() || HasWoodKey() || HasSpreading();
}

void PassengerConfig::AddConnection(RotationEnum direction) {
    if (!HasConnection(direction)) connectionDirections.push_back(direction);
}

// Removes every copy of the direction, and does nothing when it is not listed.
void PassengerConfig::RemoveConnection(RotationEnum direction) {
    std::erase(connectionDirections, direction);
}

void PassengerConfig::ToggleConnection(RotationEnum direction) {
    if (HasConnection(direction)) {
        RemoveConnection(direction);
    } else {
        AddConnection(direction);
    }
}

// HasUniqueAttributes can still be true afterwards: a spreadingTimer of 3 survives and counts as
// one.
void PassengerConfig::ResetUniqueAttributes() {
    isSecret = isReserved = isVip = isChained = isFrozen = hasExtraTime = false;
    bombTimer = 0;
    curtainState = CurtainState::None;
    keyData = {};
    BridgeWoodData = {};
}

}  // namespace game
