#pragma once

#include "Prelude.h"
#include "flow/launchpad/world/SegmentModel.h"

namespace game {

class GoldenLevelTooltip;

/// One numbered marker beside the home road.
class SegmentLevelView : public Component {
public:
    /// A coloured cap that pops onto the marker.
    struct Feedback {
        Ref<Object> cap;
        Ref<ParticleSystem> burst;
    };

    static constexpr Vec3 kCapScale{1, 1, 1.2f};

    void Render(const SegmentLevelModel& model, bool playFeedback);
    /// Makes it the marker of the current level.
    void SetAsActive() { SetCurrent(true); }
    void SetAsInactive() { SetCurrent(false); }
    bool IsCurrent() const { return isCurrent_; }

    Ref<Object> levelObject;
    Ref<Object> unlockedObject;
    Ref<Object> goldenObject;
    /// `Easy` has none.
    std::map<LevelDifficulty, Ref<Object>> difficultyObjects;
    Ref<Object> particlePulse;
    Ref<WorldLabel> levelText;
    Feedback levelUnlockedFeedback;
    Feedback levelGoldenFeedback;
    Ref<GoldenLevelTooltip> goldenLevelTooltip;

private:
    void SetCurrent(bool isCurrent);

    bool isCurrent_ = false;
};

}  // namespace game
