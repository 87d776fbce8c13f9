#pragma once

#include "Prelude.h"
#include "art/Theme.h"
#include "board/level/LevelEnums.h"

namespace game {

/// The colours and the emblem by which every screen shows a difficulty.
struct DifficultyLook {
    constexpr bool IsAnnounced() const { return *name != 0; }

    LevelDifficulty difficulty;
    kit::Swatch swatch;
    /// Both empty for the difficulties that are not announced.
    const char* icon;
    const char* name;
};

inline constexpr std::array<DifficultyLook, 6> kDifficultyLooks{{
    {LevelDifficulty::Easy, kit::Blue, "", ""},
    {LevelDifficulty::Medium, kit::Blue, "", ""},
    {LevelDifficulty::Hard, kit::Red, "flame", "Hard"},
    {LevelDifficulty::VeryHard, kit::Purple, "skull", "Very Hard"},
    {LevelDifficulty::StageLevel, kit::Teal, "bus", "Stage"},
    {LevelDifficulty::TimerLevel, kit::Orange, "clock", "Time Challenge"},
}};

/// An unknown difficulty looks like `Easy`.
constexpr const DifficultyLook& LookOf(LevelDifficulty difficulty) {
    return kDifficultyLooks[size_t(difficulty) < kDifficultyLooks.size() ? size_t(difficulty) : 0];
}

}  // namespace game
