#pragma once

#include "Prelude.h"

namespace game {

class RemainingTimeText;
class WinStreakManager;

/// The win streak's button on the home screen: the tier, the countdown, the chests that wait and a "+1" after a win.
class WinStreakMainButton : public Component {
public:
    void Initialize(Ref<WinStreakManager> manager, Action onClick);
    void ShowButton();
    void CheckExclamationMark();
    void SetCurrentTierText();
    /// The checkpoints at or below the tier whose chest is still shut.
    int GetUnclaimedRewardCount() const;
    Routine PlusAnim(bool isLevelWin);
    void OnTimeFinished();
    void Hide() { SetActive(false); }

    Ref<ui::Button> button;
    Ref<RemainingTimeText> countdown;
    Ref<Object> finishedLabel;
    Ref<Object> badge;
    Ref<ui::Text> badgeLabel;
    std::vector<Ref<ui::Text>> tierTexts;
    Ref<Object> plus;
    Ref<Object> plusTarget;
    Ref<ParticleSystem> plusEffect;

private:
    Ref<WinStreakManager> manager_;
    Action onClick_;
    Vec2 plusStart_;
    bool initialized_ = false;
};

}  // namespace game
