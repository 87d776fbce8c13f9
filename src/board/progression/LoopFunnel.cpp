/*
 * Merges by id, dropping what is gone before placing what is new.
 */
#include "board/progression/LoopFunnel.h"

namespace game {

std::vector<int> FunnelLoop(std::vector<int> played, const std::vector<int>& remote, int position, bool shuffle) {
    if (std::ranges::is_permutation(played, remote)) return played;
    if (shuffle) Random::Game().Shuffle(played);
    std::erase_if(played, [&](int id) { return std::ranges::count(remote, id) == 0; });

    std::vector<int> added = remote;
    std::erase_if(added, [&](int id) { return std::ranges::count(played, id) > 0; });
    // Played 1,2,3,4 against remote 1,2,4,5 at position 1 becomes 1,2,4 and then 1,5,2,4. An empty
    // list starts at 0.
    int at = std::max(0, std::min(int(played.size()) - 1, position));
    for (int id : added) {
        played.insert(played.begin() + at, id);
        at = (at + 1) % int(played.size());
    }
    return played;
}

}  // namespace game
