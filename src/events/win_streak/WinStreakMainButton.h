#pragma once

#include "Prelude.h"

namespace game {

class EventHomeButton;
class WinStreakManager;

/// The win streak's own part of its home button: the tier, the chests that wait on the badge, "Over" once the
/// countdown has run out and a "+1" after a win. The button stays while the streak runs, while chests wait, and
/// after the end while a climb that was not shown finished is left.
class WinStreakMainButton : public Component {
public:
    void Initialize(Ref<WinStreakManager> manager, std::function<bool()> onClick);
    void ShowButton();
    void CheckExclamationMark();
    void SetCurrentTierText();
    /// The checkpoints at or below the tier whose chest is still shut.
    int GetUnclaimedRewardCount() const;
    Routine PlusAnim(bool isLevelWin);
    void OnTimeFinished();
    void Hide() { SetActive(false); }

    Ref<EventHomeButton> home;
    Ref<Object> finishedLabel;
    std::vector<Ref<ui::Text>> tierTexts;
    Ref<Object> plus;
    Ref<Object> plusTarget;
    Ref<ParticleSystem> plusEffect;

private:
    bool Wanted() const;

    Ref<WinStreakManager> manager_;
    Vec2 plusStart_;
    bool initialized_ = false;
};

}  // namespace game
