#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

/// How far apart the level markers stand along the road.
inline constexpr float kLevelSpacing = 6;
inline constexpr int kLevelsPerSegment = 2;
inline constexpr float kSegmentLength = kLevelSpacing * kLevelsPerSegment;

enum class SegmentLevelStatus { Locked, Unlocked, Golden };

struct SegmentLevelModel {
    SegmentLevelStatus status = SegmentLevelStatus::Locked;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int level = 0;
};

/// What one stretch of the home road shows: an odd level and the even one after it.
struct SegmentModel {
    std::array<SegmentLevelModel, kLevelsPerSegment> levelModels;
};

}  // namespace game
