#pragma once

namespace platform {

/// Hands back to the system the pages that the heap holds free, such as those of a board that has just been torn
/// down, so that the game's footprint follows what it holds rather than the most it ever held.
void ReturnFreeMemory();

}  // namespace platform
