#pragma once

#include "Prelude.h"
#include "flow/rewards/RewardData.h"
#include "social/leaderboard/Leaderboard.h"

namespace game {

class LeaderboardMediator;
class RemainingTimeText;
class RewardUI;
class Tournament;
struct TournamentData;
struct WeeklyLeaderboardConfig;

/// A player of the weekly board with the place shown for it.
struct BoardPlayerRank {
    int rank = 0;
    BoardPlayer boardPlayer;
};

/// Ranks a weekly board as it came: its first three keep their order and take places 1 to 3; the rest follow by
/// score, and of equal scores the player's own comes first and the others by social id, so that no two share a place.
std::vector<BoardPlayerRank> RankWeeklyBoard(const std::vector<BoardPlayer>& players, const std::string& ownSocialId);

/// The prize of a place counted from 0: its tier's rewards of kinds that the game knows, in a chest when the tier
/// names one. None for a place without a tier, or whose tier holds nothing that can be paid.
std::optional<RewardWrapperData> WeeklyPrize(const WeeklyLeaderboardConfig& config, int place);

/// One row of the weekly page: a row of the list, or one of the three winners with the prize of its place.
class WeeklyLeaderBoardItem : public Component {
public:
    void SetData(const BoardPlayerRank& entry, bool own);
    /// A chest, whose button opens a bubble with its content, or the loose rewards; nothing without a prize.
    void SetRewardUI(const std::optional<RewardWrapperData>& prize);
    void OnClickChestButton();

    bool winner = false;
    Ref<ui::Text> place;
    Ref<ui::Text> name;
    Ref<ui::Text> score;
    Ref<Object> defaultBg;
    Ref<Object> specialBg;
    /// The medal of the first three places.
    Ref<ui::Image> medal;
    Ref<Object> prize;
    std::vector<Ref<RewardUI>> rewards;
    Ref<ui::Button> chestButton;
    Ref<Object> chestPopup;
    Ref<Object> chestPopupItems;

protected:
    void OnCreate() override;

private:
    std::vector<RewardData> chestContent_;
};

/// The weekly page of the leaderboard screen: the running edition with its countdown, three winners and the rest of
/// the board; or an edition that has ended, under the panel that settles it. The prize of a place is paid in the
/// frame in which the backend accepts the claim, and only then; an edition is settled only on its final board as the
/// backend sent it, one claim at a time.
class WeeklyLeaderBoardController : public Component {
public:
    void Initialize(Ref<LeaderboardMediator> mediator);
    bool IsInitialized() const { return bool(mediator_); }
    /// Draws the running edition, joining it first when the player has not, or the ended one with its result.
    void SetData();
    /// Joins the current edition; `onFailed` when there is none or the backend refuses.
    void JoinWeeklyTournament(std::function<void(Tournament&)> onSuccess, Action onFailed);
    /// The player's score on the board last drawn; 0 when absent.
    int GetMyScore() const;
    /// The player's index on the board last drawn, as the backend ranked it; -1 when absent.
    int GetRank() const;
    /// The final board of an ended edition is drawn under its result panel, or its claim is on its way.
    bool ShowsResult() const { return resultLoaded_ || settling_; }
    void OnClickClaimButton();
    /// A claim whose answer never came, the game having ended meanwhile, is asked again: the backend settles an
    /// edition once, so that the prize is paid once whether the first claim got through or not.
    void SettlePendingClaim();
    void ShowInfo();
    /// Before the tournaments are known: that the backend cannot be reached, with a button to try again, or that
    /// the board is coming.
    void ShowUnreachable(bool unreachable);

    std::shared_ptr<WeeklyLeaderboardConfig> config;

    Ref<Object> timeBar;
    Ref<RemainingTimeText> remainingTime;
    Ref<Object> unlockPanel;
    Ref<ui::Text> unlockLevelText;
    Ref<Object> contentPanel;
    Ref<Object> winnersPanel;
    std::vector<Ref<WeeklyLeaderBoardItem>> rewardPlayers;
    Ref<ui::RecyclingList> list;
    Ref<ui::Text> emptyText;
    Ref<ui::Button> retryButton;
    Ref<Object> resultPanel;
    Ref<ui::Text> resultTitle;
    Ref<ui::Text> resultText;
    Ref<ui::Button> claimButton;
    Ref<ui::Text> claimButtonText;
    Ref<ui::Button> infoButton;
    Ref<Object> infoPanel;
    Ref<ui::Button> infoCloseButton;
    /// Builds one row of the list under the content.
    std::function<Ref<WeeklyLeaderBoardItem>(Ref<Object> content)> buildRow;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void GetBoard(Tournament& tournament);
    void DrawBoard(std::vector<BoardPlayer> players);
    void OpenResultPanel();
    void FinishTournament(bool refreshUI);
    void Claim(const TournamentData& edition, int place, std::optional<RewardWrapperData> prize, bool refreshUI);
    void Pay(int place, const RewardWrapperData& prize);
    void ShowUnlockedOrLocked();
    std::string FirstWeek() const;

    Ref<LeaderboardMediator> mediator_;
    std::vector<BoardPlayer> playerList_;
    std::vector<BoardPlayerRank> listRows_;
    std::string ownSocialId_;
    /// The final board of the ended edition has come, so that it may be settled.
    bool resultLoaded_ = false;
    /// A claim is on its way.
    bool settling_ = false;
    bool joining_ = false;
    /// The final board is being fetched: one request at a time.
    bool loadingResult_ = false;
};

}  // namespace game
