#pragma once

namespace platform {

/// Hands back to the system the pages that the heap holds free, such as those of a board that has just been torn
/// down, so that the game's footprint follows what it holds rather than the most it ever held.
void ReturnFreeMemory();

/// Asks for the heap's next stretch in large pages, where the system hands them out on request. A start makes many
/// small things at once, and touching each small page for the first time costs more than a large page does. Once a
/// process, before the game is built; later calls do nothing.
void UseLargePagesAhead();

}  // namespace platform
