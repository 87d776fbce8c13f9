#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

class SharkChaseManager;
class RemainingTimeText;

/// How many of `remaining` opponents survive a step at `rate` percent: the product truncated, in single precision.
int SharkChaseSurvivors(int rate, int remaining);

/// The race: the row of wooden platforms over the water with the crowd on the player's platform, the sharks, the
/// crowd and level counters, and the one step of the race that follows each level.
class SharkChaseRacePanel : public Component {
public:
    void Initialize(Ref<SharkChaseManager> manager);
    /// After the searching panel (`init`), after a level (`inGame`) or to look at the race.
    void UpdateUI(bool init, bool isCompletedLevel, bool inGame);
    /// The step after a won level: the survivors are drawn and stored, they jump on with the player and the others
    /// fall. At the goal the chase is won.
    void PlayNextAnim();
    /// The step after a lost level: the player falls with the others that do not make it.
    void PlayFailAnim();
    /// Leaves the goal of a chase whose last step was cut short, as the step would.
    void CompleteGoal();
    void ClearExistingObjects();
    void HidePanel();
    void UpdateInfo(int crowd);
    bool IsAnimating() const { return animationState_; }

    /// The offsets of the opponents around a platform's point.
    std::vector<Vec2> PlayerPositions;
    Ref<Object> panel;
    ui::Node track;
    Ref<ui::Text> playerInfoText;
    Ref<ui::Text> levelInfoText;
    Ref<ui::Text> descriptionText;
    Ref<ui::Text> rewardText;
    Ref<RemainingTimeText> remainingTime;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> tapToContinue;
    Ref<Object> infoPanel;
    Ref<Object> sharkAttack;
    /// A shark that swims across the water and back whenever the panel opens.
    struct Patrol {
        Ref<Object> shark;
        float toX = 0;
        float seconds = 1;
    };
    std::vector<Patrol> patrollingSharks;

private:
    void CreatePlatforms();
    void CreatePlayers(int level);
    Ref<Object> MakeAvatar(ui::Node parent, bool isMe);
    Vec2 PlatformPoint(int level) const;
    void FocusOn(int level, bool animated);
    void SinkPlatform(int level);
    void AttackAt(int level);
    void Step(bool won);
    void OpenInput();
    void CloseInput();

    Ref<SharkChaseManager> manager_;
    std::vector<Ref<Object>> platforms_;
    std::vector<Ref<Object>> players_;
    bool animationState_ = false;
};

}  // namespace game
