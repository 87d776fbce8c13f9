#pragma once

#include "Prelude.h"

namespace game {

/// The stored count of how often each level has been started.
class LevelTryAmountMarker {
public:
    static void IncrementLevelTryAmount(int levelIndex);
    static int GetLevelTryAmount(int levelIndex);
    static void MarkLevelTryAmount(int levelIndex, int tryAmount);
};

}  // namespace game
