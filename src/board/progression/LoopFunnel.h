#pragma once

#include "Prelude.h"

namespace game {

/// Brings the loop that a player has been playing in line with the remote one, without starting it afresh: ids that
/// are gone are taken out, and new ones come next, in their remote order.
/// `position` is the player's place in the loop, from 0. `shuffle` mixes the played ids, but only if something changed.
std::vector<int> FunnelLoop(std::vector<int> played, const std::vector<int>& remote, int position, bool shuffle);

}  // namespace game
