#pragma once

#include "Prelude.h"
#include "board/gameplay/IWinRunCase.h"

namespace game {

/// The case of a run of wins, opening on the board as a level starts: its power-ups fly out before they are placed.
class ConsecutiveWinCaseOpening : public Component, public IWinRunCase {
public:
    struct RewardReferences {
        Ref<Object> RewardsParent;
        std::vector<Ref<ui::Image>> RewardImages;
        std::vector<Vec2> RewardTargetPositions;
    };

    /// The remote switch is on and the level played has reached the run's first.
    bool IsRunActive() const override;
    bool HasCase() const override;
    void CountLevel(bool isWin) override;
    void Show(Action onComplete) override;
    void PlayAnim(int count);

    Ref<Object> panel;
    /// With the clips "Open" and "Disappear".
    Ref<Animator> caseAnimator;
    Ref<ui::Image> caseImage;
    /// The case's colour by count.
    std::vector<Color> caseTints;
    Ref<Object> background;
    Ref<ParticleSystem> rewardBurst;
    std::vector<Ref<ParticleSystem>> smokes;
    std::vector<RewardReferences> rewardGroups;

private:
    void OnCreate() override;
    Routine Open(int count, Action onComplete);
};

}  // namespace game
