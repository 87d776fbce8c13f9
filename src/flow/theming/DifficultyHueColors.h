#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

struct DifficultyColorEntry {
    LevelDifficulty difficulty;
    Color hueColor;
    Color wallHueColor;
    Color slotHueColor;
    Color waitingSlotHueColor;
    Color roadHueColor;
    Color backgroundHueColor;
};

/// The board's colours for each difficulty.
struct DifficultyHueColors {
    /// Pavement, wall, slot, waiting slot, road and background; all white for a difficulty without an entry.
    std::array<Color, 6> GetDifficultyHues(LevelDifficulty difficulty) const {
        const auto entry = std::ranges::find(difficultyHueColors, difficulty, &DifficultyColorEntry::difficulty);
        if (entry == difficultyHueColors.end()) return {};
        return {entry->hueColor,     entry->wallHueColor,      entry->slotHueColor, entry->waitingSlotHueColor,
                entry->roadHueColor, entry->backgroundHueColor};
    }

    std::vector<DifficultyColorEntry> difficultyHueColors;
};

}  // namespace game
