#pragma once

#include "Prelude.h"
#include "art/Kit.h"

namespace game {

class SharkChaseManager;
class RemainingTimeText;

/// How many of `remaining` opponents survive a step at `rate` percent: the product truncated, in single precision.
int SharkChaseSurvivors(int rate, int remaining);

/// How the crowd jumps from one platform to the next.
struct SharkChaseJump {
    /// From the landing point to the middle of the flight, mirrored across for a jump to the left.
    Vec3 midPointOffset{-150, 140, 0};
    engine::Ease ease = engine::Ease::InOutSine;
    /// The flight's seconds, before each avatar's own share of up to a tenth more or less.
    float duration = 0.6f;
    /// Between one avatar's take-off and the next one's.
    float delay = 0.02f;
};

/// One avatar's jump to `to` as one tween, after `startDelay`: it stretches as it rises and leans into the jump,
/// settles, flies a smooth curve from beside `from` through a middle point above the landing, `wobble` off, and
/// squashes on the way down. Its flight lasts `duration` and `spread` times more. Positions are anchored positions.
Tween SharkChaseJumpTween(const Ref<Object>& avatar, Vec3 from, Vec3 to, float startDelay, const SharkChaseJump& jump,
                          Vec2 wobble = {}, float spread = 0);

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
    /// The water, scrolled by a drag from the start platform at its foot to the goal at its top. Its content is as
    /// tall as the view and the climb from the start to the goal, so that either end can stand in the middle.
    Ref<ui::ScrollView> view;
    /// The platforms and the crowd, in the content's middle; platform 0 stands at its origin.
    ui::Node track;
    Ref<ui::Text> playerInfoText;
    Ref<ui::Text> levelInfoText;
    Ref<ui::Text> descriptionText;
    /// The prize, in a bubble that the reward button opens and closes, and that any move of the view closes.
    Ref<ui::Text> rewardText;
    Ref<ui::Button> rewardButton;
    Ref<Object> rewardInfoBubble;
    Ref<RemainingTimeText> remainingTime;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> tapToContinue;
    /// The counters, the prize and the countdown below the title; a failure hides them and the header folds to the
    /// title.
    Ref<Object> infoPanel;
    Ref<Object> topPanel;
    Vec2 topPanelSize;
    float foldedTopPanelHeight = 0;
    Ref<Object> sharkAttack;
    SharkChaseJump jump;
    /// A shark that swims across the water and back for as long as the panel shows.
    struct Patrol {
        Ref<Object> shark;
        float fromX = 0;
        float toX = 0;
        /// Units a second.
        float speed = 100;
        float delay = 0;
    };
    std::vector<Patrol> patrollingSharks;

private:
    void CreatePlatforms();
    void CreatePlayers(int level);
    void CreatePlayers(int level, int count);
    /// Puts every avatar at its place around the platform's point.
    void PlacePlayers(int level);
    Ref<Object> MakeAvatar(ui::Node parent, bool isMe);
    Vec2 PlatformPoint(int level) const;
    void FocusOn(int level, bool animated);
    void SinkPlatform(int level);
    void AttackAt(int level);
    void Step(bool won);
    void Jump(const Ref<Object>& avatar, const Ref<Object>& place, int target, int from, float startDelay);
    void Fall(const Ref<Object>& avatar);
    void ShowInfo(bool shown);
    void OpenInput();
    void CloseInput();
    /// "Tap to continue" fades in and answers taps once it shows; it fades out and goes when hidden.
    void ShowTapToContinue();
    void OnRewardButtonClicked();
    void HideTapToContinue();
    void LateUpdate() override;

    Ref<SharkChaseManager> manager_;
    Tween focus_;
    float shownOffset_ = 0;
    std::vector<Ref<Object>> platforms_;
    std::vector<Ref<Object>> players_;
    bool animationState_ = false;
};

}  // namespace game
