#pragma once

#include "Prelude.h"
#include "social/leaderboard/Leaderboard.h"

namespace game {

/// One row of the players page.
class LeaderBoardProfileView;

class LeaderBoardItem : public Component {
public:
    /// `viewProfileShown` is whether the player's own row offers its profile now.
    void SetData(int place, const BoardPlayer& player, bool own, bool viewProfileShown);

    Ref<ui::Text> place;
    /// The gold, silver or bronze medal behind places 1 to 3.
    Ref<Object> indexBg;
    Ref<ui::Box> indexBgFace;
    Ref<LeaderBoardProfileView> profile;
    /// The glow behind a premium player's avatar.
    Ref<Object> ray;
    Ref<ui::Text> name;
    Ref<ui::Text> country;
    Ref<ui::Text> score;
    Ref<Object> defaultBg;
    Ref<Object> specialBg;
    /// The whole row; a tap on the player's own row offers the profile.
    Ref<ui::Button> button;
    Ref<ui::Button> viewProfile;
    /// Fades the row in when the list shows.
    Ref<ui::Group> group;
};

/// The leaderboard screen: the page tabs, when the weekly tournament exists, and the players page with the world or
/// the local list of a board, whose rows are recycled, and the player's own row pinned below it while the list does
/// not show it.
class RemainingTimeText;

class LeaderboardPage : public Component {
public:
    /// Draws the lists of a board; `ownSocialId` finds the player's row.
    void SetBoard(const LeaderboardContainer& board, const std::string& ownSocialId, const BoardPlayer& own);
    /// Until a board has come: whether it is on its way, or cannot be reached and may be asked for again.
    void ShowWaiting(bool reachable);
    /// Types "..." into the loading text, again and again, until `CloseLoading`.
    void OpenLoading();
    void CloseLoading();
    bool IsLoading() const { return loadingText->SceneObject()->IsActiveSelf(); }
    /// The player's own country, named over the whole page.
    void SetCountry(const std::string& countryName);
    bool HasBoard() const { return board_.has_value(); }
    /// The world or the local list; a tap on a toggle while a jump or a reload settles is ignored.
    void ShowWorld(bool world);
    bool IsOnWorld() const { return world_; }
    /// With the weekly tournament the screen has its two page tabs.
    void ShowPageTabs(bool shown);
    /// The weekly page, or the players page.
    void ShowPage(bool weekly);
    /// The title and the tab rows drop in to their places.
    void PlayTitleEntrance();
    /// The rows are still fading in.
    bool IsEntering() const { return rowsEntrance_.IsRunning(); }
    /// "1000+" for a player whom the list does not hold.
    static std::string PlaceText(int place);
    /// A jump or a reload is under way: scrolling shows no jump buttons and taps on them do nothing.
    bool IsScrollAnimating() const { return scrollAnim_; }

    Ref<ui::Text> title;
    Ref<ui::Text> scoreLabel;
    /// The countdown to the monthly board's reset, shown with that board only.
    Ref<Object> monthlyTimer;
    Ref<RemainingTimeText> monthlyRemainingTime;
    Ref<Object> pageTabs;
    Ref<ui::Button> weeklyTab;
    Ref<ui::Button> playersTab;
    Ref<Object> playersPage;
    Ref<Object> weeklyPage;
    Ref<ui::Button> worldTab;
    Ref<ui::Button> localTab;
    Ref<ui::RecyclingList> list;
    Ref<Object> ownRow;
    Ref<ui::Group> ownRowGroup;
    /// The tab rows that drop in with the title.
    std::vector<Ref<Object>> entranceButtons;
    Ref<ui::Text> ownPlace;
    Ref<LeaderBoardProfileView> ownProfile;
    Ref<ui::Text> ownName;
    Ref<ui::Text> ownCountry;
    Ref<ui::Text> ownScore;
    Ref<ui::Button> ownRowButton;
    Ref<ui::Button> ownViewProfile;
    Ref<ui::Text> emptyText;
    Ref<ui::Text> loadingText;
    Ref<ui::Text> countryText;
    /// Asks for the board again after it could not be reached.
    Ref<ui::Button> retryButton;
    /// The jump buttons, shown while the list scrolls; each fades by its group.
    Ref<ui::Button> topButton;
    Ref<ui::Button> bottomButton;
    Ref<ui::Group> topGroup;
    Ref<ui::Group> bottomGroup;
    /// The bottom button's height over the page's bottom with the pinned row shown, and with the own row in the list.
    float bottomButtonWithOwnRowY = 0;
    float bottomButtonWithoutOwnRowY = 0;
    /// Builds one row of the list under the content.
    std::function<Ref<LeaderBoardItem>(Ref<Object> content)> buildRow;
    /// Where the players page begins below the top, with and without the page tabs.
    float topWithTabs = 0;
    float topWithoutTabs = 0;

protected:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Ends the rows' fade: every row and the pinned one opaque.
    void ShowRowsAtOnce();
    void Draw();
    void OnClickWorldButton(bool world);
    void ShowToggles();
    /// Types the dots once more, and again when they are typed.
    void TypeLoading();
    void OnScrolled();
    /// A tap on the player's own row, pinned or in the list, shows or hides its view-profile action.
    void OnClickMySection();
    void ShowViewProfile(bool shown);
    void OnClickViewProfile();
    void OpenCloseButton(Ref<ui::Button> button, Ref<ui::Group> group, bool open);
    /// Fades both buttons out a while after the last scroll.
    Routine CloseButtonsLater();
    void JumpTo(int row, float align);
    /// The rows shown, then the pinned row, fade in one after another.
    Routine RowsEntrance();
    /// Places the bottom button by whether the pinned row shows.
    void PlaceBottomButton();
    const std::vector<BoardPlayer>& Records() const;

    std::optional<LeaderboardContainer> board_;
    std::string ownSocialId_;
    BoardPlayer own_;
    int ownIndex_ = -1;
    bool world_ = true;
    bool scrollAnim_ = false;
    bool viewProfileShown_ = false;
    float lastOffset_ = 0;
    RoutineHandle closeButtons_;
    RoutineHandle rowsEntrance_;
    /// The resting heights of the title and of each entrance button.
    float titleY_ = 0;
    std::vector<float> buttonsY_;
    std::vector<Tween> drops_;
    Tween topFade_;
    Tween bottomFade_;
    Tween scrollAnimEnd_;
};

}  // namespace game
