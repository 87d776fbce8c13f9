#include "platform/desktop/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

void ReturnFreeMemory() {
    malloc_trim(0);
}

void UseLargePagesAhead() {
    static bool asked = false;
    if (std::exchange(asked, true)) return;
#ifdef __GLIBC__
    constexpr uintptr_t kLargePage = 2 << 20;
    // About what the game's build and its first frames take.
    constexpr int kStretch = 32 << 20;
    constexpr size_t kPiece = 64 << 10;
    constexpr int kMostPieces = 64;
    // From now on the heap grows by the stretch beyond what it needs; pieces are taken until it grows once.
    mallopt(M_TOP_PAD, kStretch);
    const auto start = reinterpret_cast<uintptr_t>(sbrk(0));
    std::vector<void*> pieces;
    while (reinterpret_cast<uintptr_t>(sbrk(0)) == start && pieces.size() < kMostPieces) {
        pieces.push_back(malloc(kPiece));
    }
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    // Where the heap does not grow at its break, such as under a sanitizer's own allocator, nothing is asked.
    const uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    for (void* piece : pieces) free(piece);
#endif
}

}  // namespace platform
