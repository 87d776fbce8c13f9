#pragma once

#include "Prelude.h"
#include "aids/powerups/IPowerUpGiver.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "events/consecutive_win/ConsecutiveWinCaseView.h"
#include "flow/launchpad/IWinRunPlay.h"

namespace game {

class ConsecutiveWinPlayInfoPopup;
class ConsecutiveWinPlayPopup;

/// Before a level started from home, shows the case that the run of wins has earned, and on Play sets its power-ups
/// for that level for free.
class ConsecutiveWinPlayMediator : public Component,
                                   public ILevelOnGoingCheck,
                                   public IPowerUpGiver,
                                   public IWinRunPlay {
public:
    static constexpr std::string_view STORAGE_CONSECUTIVE_TUTORIAL = "consecutive_tutorial_info";

    /// Only the first call of a session counts.
    void Initialize(Action onPlayTapped, Action onCloseTapped) override;
    void ShowBeforePlay() override;
    void ShowPlayPopup();
    /// Stores that it has been shown.
    void ShowInfoPopup();
    bool GetConsecutiveTutorialShowed() const;
    void SetConsecutiveTutorialShowed(bool shown);
    /// The first power-ups of the order, as many as the stored count, for the next level.
    void ApplyEarnedPowerUps(int count);
    /// A level left unfinished ends the run.
    Routine WasLevelOnGoing() override;
    /// The run's power-ups are given while its record is on.
    bool GivesPowerUps() const override;
    std::optional<PowerUpExtraTimeConfig> ExtraTimeConfig() const override;

    Ref<ConsecutiveWinPlayPopup> playPopup;
    Ref<ConsecutiveWinPlayInfoPopup> infoPopup;

private:
    void OnCreate() override;

    bool initialized_ = false;
};

/// The popup with the case of the current count, its power-ups and the bar of the count.
class ConsecutiveWinPlayPopup : public Component {
public:
    void Initialize(Ref<ConsecutiveWinPlayMediator> mediator, Action onPlayTapped, Action onCloseTapped);
    void Show();
    void Hide() { SetActive(false); }
    void OnPlayButtonClicked();
    void OnInfoButtonClicked();
    void OnCloseButtonClicked();

    Ref<ui::Text> title;
    Ref<ui::Box> background;
    Ref<ConsecutiveWinCaseView> caseView;
    Ref<ui::Button> playButton, infoButton, closeButton;

private:
    Ref<ConsecutiveWinPlayMediator> mediator_;
    int consecutiveWinCount_ = 0;
    Action onPlayTapped_, onCloseTapped_;
};

/// How a run of wins pays, shown the first time and from the play popup's info button.
class ConsecutiveWinPlayInfoPopup : public Component {
public:
    struct RewardReferences {
        Ref<Object> selectedBackground;
        std::vector<Ref<ui::Image>> icons;
    };

    void Initialize(Ref<ConsecutiveWinPlayMediator> mediator, Action onPlayTapped);
    void Show();
    void Hide() { SetActive(false); }
    void OnPlayButtonClicked();
    void OnCloseButtonClicked();
    void OnClickCloseTutorial();

    Ref<ui::Text> title;
    Ref<ui::Box> background;
    Ref<kit::Bar> fill;
    Ref<Object> fillArrow;
    std::vector<RewardReferences> rewardGroups;
    Ref<Object> infoTutorialBg;
    Ref<ui::Button> tutorialButton, playButton, closeButton;
    float arrowMaxHeight = 580;

private:
    Ref<ConsecutiveWinPlayMediator> mediator_;
    int consecutiveWinCount_ = 0;
    Action onPlayTapped_;
};

}  // namespace game
