#pragma once

#include "Prelude.h"
#include "social/endgame/EndGameLeaderboardController.h"

namespace game {

class RemainingTimeText;

/// A text that shows a figure of the end-game record: a reward of a place or the trophies of a difficulty.
struct EndGameFigureText {
    Ref<ui::Text> text;
    std::string pattern;
    bool isReward = false;
    size_t index = 0;
};
/// Writes each figure from the record in play.
void ShowFigures(const std::vector<EndGameFigureText>& figures);

/// The end game's join button on the home screen: how many new levels are left, then "Enter".
class EndGameMainButton : public Component {
public:
    void CheckStatus(bool endGameActive);
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }

    Ref<ui::Button> button;
    Ref<ui::Text> label;

protected:
    // The tap is wired here, when the scene starts, so that the button works whether or not the social client does.
    void OnCreate() override;

private:
    void OnClickButton();
};

/// The button of the running tournament on the home screen, with its countdown and the trophies of the last win.
class EndGameLeaderBoardMainButton : public Component {
public:
    void Initialize();
    void CheckStatus(bool endGameActive);
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
    /// Shows "+N" flying into the button.
    Routine PlusCupAnim(int score);

    Ref<ui::Button> button;
    Ref<RemainingTimeText> countdown;
    Ref<Object> plus;
    Ref<ui::Text> plusText;
    Ref<Object> plusTarget;
    Ref<Object> particles;

protected:
    void OnCreate() override;

private:
    void SetRemainingTime();
    void OnTimeFinished();
    void OnClickButton();
    void Open();

    bool timeFinished_ = false;
    bool initialized_ = false;
    Vec3 plusStart_{0};
};

/// A decorative cloud that drifts slowly from side to side.
class CloudAnimation : public Component {
public:
    bool animDirectionLeft = false;
    float animationPosMin = -500;
    float animationPosMax = 500;

    /// Stops drifting, so that another motion may take the cloud.
    void Stop() { drift_.Kill(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween drift_;
};

/// Parts that fade in one after another whenever it is shown.
class EndGameInfoAnimationPanel : public Component {
public:
    struct AnimatedCanvasGroup {
        Ref<ui::Group> canvasGroup;
        float animationTime = 0.3f;
        float delay = 0;
    };
    void SetAlphaValues(float alpha);

    std::vector<AnimatedCanvasGroup> parts;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween sequence_;
};

/// The join screen: clouds part and the tournament's card comes up once the backend has taken the player.
class EndGameInfoPanel : public Component {
public:
    void ResetPositions();

    Ref<ui::Group> canvasGroup;
    Ref<Object> noConnection;
    Ref<Object> buttonPart;
    Ref<Object> animatedPart;
    Ref<ui::Button> enterButton;
    Ref<ui::Button> closeButton;
    std::vector<Ref<Object>> clouds;
    std::vector<Ref<ui::Image>> bigClouds;
    std::vector<EndGameFigureText> figures;

    float TargetCloudAnimationPoint = 1000;
    float CloudAnimationDuration = 0.2f;
    float CloudAnimationDelay = 0.05f;
    float CloudAnimationDurationFirst = 0.2f;
    float FirstCloudAnimationDelay = 0.05f;
    float FirstCloudAnimationDuration = 0.2f;
    float FirstCloudAnimationDurationDelay = 0.2f;
    float FirstAnimationDelay = 0.6f;
    float StartPositionY = 1500;
    float StartScale = 0.8f;
    float TargetScale = 1;
    float AnimationDurationPos = 1;
    float AnimationDurationScale = 1;
    float AnimationDelay = 0.2f;
    float BetweenAnimationDelay = 0.2f;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickEnterButton();
    void OnJoined();
    Routine NoConnection();
    Routine CloseAnimation();

    std::vector<Vec3> cloudsPoints_;
    std::vector<Vec3> bigCloudsPoints_;
    RoutineHandle noConnection_;
};

/// A popup that only closes: the keep-playing, new-levels and force-update panels.
class EndGameSimplePanel : public Component {
public:
    Ref<ui::Button> closeButton;
    Ref<ui::Button> actionButton;

protected:
    void OnCreate() override;
    virtual void OnAction() { SceneObject()->SetActive(false); }
};

/// Says how many new levels are left to play before the tournament opens.
class EndGameKeepPlayingPanel : public EndGameSimplePanel {
public:
    Ref<ui::Text> description;

protected:
    void OnEnable() override;
};

/// Announces new levels.
class EndGameNewLevelsPanel : public EndGameSimplePanel {};

/// Asks for the version that holds the next levels, and opens the store page.
class EndGameForceUpdatePanel : public EndGameSimplePanel {
protected:
    void OnAction() override;
};

/// One row of the tournament's board.
class EndGameLeaderBoardItem : public Component {
public:
    void SetData(int index, const BoardPlayerRank& entry);
    /// The player's own entry outside the board, "1000+" when its place is unknown (-1).
    void SetMyData(int index, const BoardPlayer& player);

    Ref<ui::Box> background;
    Ref<ui::Text> rankText;
    Ref<ui::Text> nameText;
    Ref<ui::Text> scoreText;
    Ref<ui::Box> scoreBackground;
    Ref<ui::Image> avatar;
    Ref<ui::Image> frame;
    Ref<Object> placeBadge;
    Ref<ui::Box> placeBadgeFace;
    Ref<ui::Text> placeBadgeText;
    Ref<Object> prize;
    Ref<ui::Text> prizeText;
    Ref<ui::Image> prizeIcon;
    Ref<Object> ray;

private:
    void SetCommon(const BoardPlayer& player);
};

/// Shared by the two screens that list a board: its ranked rows in a recycling list.
class EndGameBoardList : public Component {
public:
    void PopulateList(const std::vector<BoardPlayerRank>& list);
    void ResetItems();

    Ref<ui::RecyclingList> list;
    Ref<Object> emptyText;

protected:
    void OnCreate() override;

private:
    std::vector<BoardPlayerRank> leaderBoardData_;
};

/// The running tournament's board, its countdown and a page of rules.
class EndGameLeaderBoardPanelController : public Component {
public:
    void Initialize();
    void OpenInfoPanel();
    void CloseInfoPanel();

    Ref<EndGameBoardList> board;
    Ref<RemainingTimeText> countdown;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
    Ref<Object> infoPanel;
    Ref<ui::Button> infoCloseButton;
    std::vector<EndGameFigureText> figures;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimeFinished();
};

/// The finished tournament's board and the player's place: coins for the best three, claimed once.
class EndGameRewardPanelController : public Component {
public:
    /// The board has arrived and the player's place is known.
    bool IsLoaded() const { return loaded_; }

    Ref<EndGameBoardList> board;
    Ref<ui::Text> rankText;
    /// Where the place stands beside a reward.
    float rankOffset = -170;
    Ref<Object> rewardObject;
    Ref<ui::Text> rewardText;
    Ref<ui::Button> claimButton;
    Ref<ui::Text> claimLabel;
    Ref<Object> loadingText;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine LoadBoard();
    void OnBoard(const std::vector<BoardPlayer>& players);
    void OnClickClaimButton();

    int rank_ = 0;
    int reward_ = 0;
    bool loaded_ = false;
};

}  // namespace game
