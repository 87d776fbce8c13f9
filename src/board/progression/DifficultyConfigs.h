#pragma once
// The two remote records that mark levels as harder than the rest.

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "platform/json/Records.h"

namespace game {

/// Difficulty by the id of the level file.
struct LevelsDifficultyConfig {
    bool IsEnabled = false;
    std::vector<int> MediumLevels;
    std::vector<int> HardLevels;
    std::vector<int> VeryHardLevels;
    JSON_FIELDS(IsEnabled, MediumLevels, HardLevels, VeryHardLevels)

    static constexpr const char* kRemoteKey = "LEVELS_DIFFICULTY_3.6";
    static LevelsDifficultyConfig GetDefaultConfig() { return {false, {2}, {3}, {4}}; }
    std::optional<LevelDifficulty> Find(int levelID) const;
};

/// Difficulty by the last digit of the level number.
struct LevelsDifficultyConfigNew {
    struct LevelDifficultyConfig {
        /// The rule applies only above this level.
        int MinLevel = 0;
        std::vector<int> LastNumbers;
        JSON_FIELDS(MinLevel, LastNumbers)

        bool Covers(int level) const;
    };

    bool IsEnabled = false;
    LevelDifficultyConfig MediumLevels;
    LevelDifficultyConfig HardLevels;
    LevelDifficultyConfig VeryHardLevels;
    JSON_FIELDS(IsEnabled, MediumLevels, HardLevels, VeryHardLevels)

    static constexpr const char* kRemoteKey = "LEVELS_DIFFICULTY_22.0";
    static LevelsDifficultyConfigNew GetDefaultConfig() { return {}; }
    std::optional<LevelDifficulty> Find(int level) const;
};

}  // namespace game
