#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

class DifficultyUIIndicator;
class TimerLevelUIIndicator;

/// Holds the banners that announce a level's difficulty, and plays the one that fits.
class DifficultyIndicator : public Component {
public:
    static constexpr const char* kStageClip = "animation";

    void SetDifficultyIndicator(LevelDifficulty difficulty);
    /// Puts away the hard and very-hard banners.
    void ResetDifficultyIndicators();
    /// Lets an effect play for a moment, then stops it and shrinks it away.
    void HideIndicatorDelayed(Ref<Animator> player);

    Ref<DifficultyUIIndicator> hardIndicator;
    Ref<DifficultyUIIndicator> veryHardIndicator;
    Ref<DifficultyUIIndicator> stageLevelIndicator;
    Ref<TimerLevelUIIndicator> timerLevelIndicator;
    Ref<Animator> stageSkeletonGraphic;

private:
    void OnCreate() override;
};

}  // namespace game
