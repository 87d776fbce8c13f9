#pragma once

#include "Prelude.h"

namespace game {

/// The stored list of the levels that were won at the first attempt.
class GoldenLevelMarker {
public:
    static void MarkLevelAsGolden(int levelIndex);
    static void UnmarkLevelAsGolden(int levelIndex);
    static bool IsLevelGolden(int levelIndex);
    /// In the order they were marked.
    static std::vector<int> GetGoldenLevels();
};

}  // namespace game
