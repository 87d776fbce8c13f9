/*
 * Puts the end game on screen: the two home screen buttons, the join screen with its clouds, the
 * panels, the ranked board and the result. The views hold little state of their own and ask the
 * one EndGameLeaderboardController service for tournament, levels, ranks and rewards. A board
 * travels from the backend into the controller's PlayerList, is ranked by UpdateRankList into
 * PlayerListRank and is then handed to an EndGameBoardList, which fills its rows on demand.
 * Joining and claiming are started here but carried out by the controller. Backend answers come
 * late, so callbacks that touch a view hold a Ref and test it first.
 */
#include "social/endgame/EndGameViews.h"

#include <charconv>

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/RealSeconds.h"
#include "core/run/Run.h"
#include "core/sdk/InfoSheet.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "platform/Device.h"
#include "social/backend/Social.h"
#include "social/profile/ProfileFrames.h"

namespace game {
namespace {

constexpr const char* kNoConnection = "Please check your internet connection!";
// The pause after a board fetch that brought no board, before LoadBoard asks again.
constexpr float kBoardRetrySeconds = 5;

Ref<EndGameLeaderboardController> Controller() {
    return Service<EndGameLeaderboardController>();
}

void PlaySoft() {
    Service<IHapticAPI>()->PlaySoft();
}

/// The end of the joined edition on the device's local clock, or none.
std::optional<DateTime> LocalEnd() {
    // The tournament knows only how many seconds are left, so the end is worked out anew on each
    // call: 3600 seconds left at 14:00 gives 15:00. Without a joined tournament there is no end,
    // and callers set no countdown.
    const Tournament* tournament = Controller()->EndGameTournament();
    if (!tournament) return std::nullopt;
    return TamsikTime::Instance()->NowTime(true) + TimeSpan::FromSeconds(double(tournament->GetRemainingSeconds()));
}

}  // namespace

// Fills number texts from the progression, so that the screens show the configured amounts. An
// index past the end of its list shows 0: with three rewards, index 3 prints 0. The pattern is
// known only at run time, hence fmt::runtime, and it must be a valid format for one integer,
// otherwise fmt throws.
void ShowFigures(const std::vector<EndGameFigureText>& figures) {
    const BaseProgressionConfigEndGame& progression = Controller()->Progression();
    for (const EndGameFigureText& figure : figures) {
        const std::vector<int>& values = figure.isReward ? progression.Rewards : progression.Trophies;
        const int value = figure.index < values.size() ? values[figure.index] : 0;
        figure.text->SetText(fmt::format(fmt::runtime(figure.pattern), value));
    }
}

// --- The join button -----------------------------------------------------------------------------------------------

void EndGameMainButton::OnCreate() {
    button->onClick.Add(this, &EndGameMainButton::OnClickButton);
}

// Gives way to the tournament's button while a tournament is active. Otherwise the levels still to
// play decide the label, "Play 1 Level" or "Play 5 Levels", and only at 0 does it become "Enter".
void EndGameMainButton::CheckStatus(bool endGameActive) {
    const auto controller = Controller();
    if (endGameActive || !controller->CheckMainButtonActive()) return SceneObject()->SetActive(false);
    const int left = controller->GetRemainingLevelCount();
    if (left != 0) {
        label->SetText(fmt::format("Play {} {}", left, left == 1 ? "Level" : "Levels"));
        SceneObject()->SetActive(true);
        return;
    }
    // With no levels left, the button shows if joining again is switched on remotely, or if the
    // player has moved on since the last join. With the switch off and a last join at level 12, it
    // stays hidden at level 12 and appears at 13.
    label->SetText("Enter");
    SceneObject()->SetActive(RemoteValues::RecurringEndgameJoinTournamentActive() ||
                             controller->LastJoinLevel() != Service<ILevelBasedGameplayAPI>()->CurrentEndGameLevel());
}

void EndGameMainButton::OnClickButton() {
    PlaySoft();
    // The answer uses nothing of the button itself, which may be gone by then. The order of the
    // cases matters: joining needs a connection, the update panel opens even offline, and the
    // keep-playing panel opens online or while levels are left. The internet warning is therefore
    // left for a player who is offline with no levels to play.
    TournamentManager::IsOnline([](bool online) {
        const auto controller = Controller();
        if (online && controller->CheckEndGame()) {
            controller->OpenInfoPanel();
        } else if (controller->CheckForceUpdate()) {
            controller->OpenForceUpdatePanel();
        } else if (online || controller->GetRemainingLevelCount() != 0) {
            controller->OpenKeepPlayingPanel();
        } else {
            Hub().OnCheckInternetWarningOpened.Raise(kNoConnection);
        }
    });
}

// --- The tournament's button ---------------------------------------------------------------------------------------

void EndGameLeaderBoardMainButton::OnCreate() {
    button->onClick.Add(this, &EndGameLeaderBoardMainButton::OnClickButton);
    // PlusCupAnim moves the plus away, so its place is kept here for each new run to start from.
    plusStart_ = plus->LocalPosition();
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        if (visible) particles->SetActive(false);
    });
}

void EndGameLeaderBoardMainButton::Initialize() {
    initialized_ = true;
    timeFinished_ = false;
}

void EndGameLeaderBoardMainButton::CheckStatus(bool endGameActive) {
    if (!endGameActive) return SceneObject()->SetActive(false);
    SetRemainingTime();
    SceneObject()->SetActive(true);
}

// Clears the finished mark before the countdown is set, because OnTimeFinished sets it again:
// clearing it afterwards could wipe out a countdown that had already ended.
void EndGameLeaderBoardMainButton::SetRemainingTime() {
    timeFinished_ = false;
    countdown->Initialize(true);
    if (const auto end = LocalEnd())
        countdown->SetEndTime("end_game_leaderboard_main_button", *end, [this] { OnTimeFinished(); });
}

void EndGameLeaderBoardMainButton::OnTimeFinished() {
    countdown->SetText("FINISHED");
    timeFinished_ = true;
}

void EndGameLeaderBoardMainButton::Open() {
    Service<ITrackAPI>()->TrackEndGameLeaderboardOpened(Controller()->endGameTournamentCount);
    Controller()->OpenEndGameLeaderBoardPanel();
}

void EndGameLeaderBoardMainButton::OnClickButton() {
    PlaySoft();
    // A running tournament opens at once. After the countdown has ended, the board opens only with
    // a connection, and the button is tested again because it may be gone when the answer comes.
    if (!timeFinished_) return Open();
    TournamentManager::IsOnline([self = Ref<EndGameLeaderBoardMainButton>(this)](bool online) {
        if (!online) return Hub().OnCheckInternetWarningOpened.Raise(kNoConnection);
        if (self) self->Open();
    });
}

// Shows the earned trophies flying to the cup, in about 1.5 seconds: 0.6 to grow, 0.4 to fly and
// 0.5 for the particles. Place and scale are reset first, since the previous run left the plus at
// its target.
Routine EndGameLeaderBoardMainButton::PlusCupAnim(int score) {
    plusText->SetText(fmt::format("+{}", score));
    plus->SetLocalPosition(plusStart_);
    plus->SetLocalScale(Vec3(0));
    plus->SetActive(true);
    Tween::Scale(plus, 1.f, 0.5f).Ease(Ease::InOutSine);
    co_await Seconds(0.6f);
    Tween::Scale(plus, Vec3(1.5f, 1, 1), 0.15f).Delay(0.275f).Ease(Ease::OutSine);
    // The target's local position is used as it is, so the plus and its target must share the same
    // parent space for the flight to land on it.
    Tween::LocalMove(plus, plusTarget->LocalPosition(), 0.4f).Ease(Ease::InBack);
    co_await Seconds(0.4f);
    plus->SetActive(false);
    particles->SetActive(true);
    co_await Seconds(0.5f);
    particles->SetActive(false);
}

// --- Clouds and fading parts ---------------------------------------------------------------------------------------

void CloudAnimation::OnEnable() {
    // Drifts the cloud to one edge, across to the other and back to where it stood, then the same
    // way in reverse, for ever. Ending at the starting place keeps the loop free of jumps, and the
    // random length of 150 to 230 seconds lets clouds fall out of step with each other.
    const Ref<Object> cloud = SceneObject();
    const Vec3 here = cloud->LocalPosition();
    const float first = animDirectionLeft ? animationPosMax : animationPosMin;
    const float second = animDirectionLeft ? animationPosMin : animationPosMax;
    const std::vector<Vec3> points = {{first, here.y, here.z}, {second, here.y, here.z}, here};
    const float seconds = float(Random::Looks().Range(150, 230));
    drift_ = Tween::Path(cloud, points, seconds).Loops(kForever, LoopType::Yoyo);
}

void CloudAnimation::OnDisable() {
    // The drift loops for ever and would never end by itself. The next OnEnable measures from
    // wherever the cloud stands at that moment.
    drift_.Kill();
}

void EndGameInfoAnimationPanel::SetAlphaValues(float alpha) {
    for (const AnimatedCanvasGroup& part : parts) part.canvasGroup->SetAlpha(alpha);
}

// Fades the parts in one after another: each delay counts from the end of the part before. Two
// parts with a delay of 0.2 and a time of 0.5 finish at 0.7 and 1.4 seconds.
void EndGameInfoAnimationPanel::OnEnable() {
    sequence_ = Tween::Sequence(this);
    for (const AnimatedCanvasGroup& part : parts) {
        part.canvasGroup->SetAlpha(0);
        sequence_ = sequence_.Append(Tween::Fade(part.canvasGroup, 1, part.animationTime).Delay(part.delay));
    }
}

void EndGameInfoAnimationPanel::OnDisable() {
    // The sequence is killed before the parts are hidden, otherwise a fade still running could
    // raise their alpha again.
    sequence_.Kill();
    SetAlphaValues(0);
}

// --- The join screen -----------------------------------------------------------------------------------------------

void EndGameInfoPanel::OnCreate() {
    // Keeps the laid-out places of the clouds, which OnJoined pushes aside. ResetPositions pairs
    // them by index, so the cloud lists must not grow after this.
    for (const Ref<Object>& cloud : clouds) cloudsPoints_.push_back(cloud->LocalPosition());
    for (const Ref<ui::Image>& cloud : bigClouds) bigCloudsPoints_.push_back(cloud->SceneObject()->LocalPosition());
    enterButton->onClick.Add(this, &EndGameInfoPanel::OnClickEnterButton);
    if (closeButton) closeButton->onClick.Add(this, [this] { SceneObject()->SetActive(false); });
}

void EndGameInfoPanel::OnEnable() {
    ShowFigures(figures);
    ResetPositions();
}

// Undoes everything a former join left behind, such as the faded canvas, the hidden button and the
// parted clouds, so that the screen can be opened again.
void EndGameInfoPanel::ResetPositions() {
    noConnection->SetActive(false);
    canvasGroup->SetAlpha(1);
    buttonPart->SetActive(true);
    const Vec3 at = animatedPart->LocalPosition();
    animatedPart->SetLocalScale(Vec3(StartScale));
    animatedPart->SetLocalPosition({at.x, StartPositionY, at.z});
    for (size_t i = 0; i < clouds.size(); ++i) clouds[i]->SetLocalPosition(cloudsPoints_[i]);
    for (size_t i = 0; i < bigClouds.size(); ++i) {
        bigClouds[i]->SceneObject()->SetLocalPosition(bigCloudsPoints_[i]);
        bigClouds[i]->SetAlpha(1);
    }
    enterButton->SetInteractable(true);
    if (closeButton) closeButton->SetInteractable(true);
}

void EndGameInfoPanel::OnClickEnterButton() {
    const auto controller = Controller();
    Service<ITrackAPI>()->TrackEndGameLeaderboardEnterButtonTapped(controller->endGameTournamentCount);
    // Hiding the button part also prevents a second join request while the first is under way.
    // NoConnection brings it back if the join fails.
    buttonPart->SetActive(false);
    // The screen stays until the backend has answered.
    if (closeButton) closeButton->SetInteractable(false);
    const Ref<EndGameInfoPanel> self = this;
    controller->JoinEndGameTournament(
        [self] {
            if (self) self->OnJoined();
        },
        [self] {
            if (!self) return;
            // A message still showing from an earlier failure is stopped first, or its routine
            // would hide the new message too early.
            self->noConnection_.Stop();
            self->noConnection_ = self->StartRoutine(self->NoConnection());
        });
}

void EndGameInfoPanel::OnJoined() {
    // The big clouds part to both sides, even indexes towards the positive point and odd ones
    // towards the negative, each starting one delay step after the one before, and they fade out
    // on the way.
    for (size_t j = 0; j < bigClouds.size(); ++j) {
        const float to = j % 2 == 0 ? TargetCloudAnimationPoint : -TargetCloudAnimationPoint;
        Tween::LocalMoveX(bigClouds[j]->SceneObject(), to, CloudAnimationDurationFirst)
            .Delay(FirstCloudAnimationDelay * float(j))
            .Ease(Ease::InOutSine);
        Tween::Fade(bigClouds[j], 0, FirstCloudAnimationDuration)
            .Delay(FirstCloudAnimationDelay * float(j) + FirstCloudAnimationDurationDelay)
            .Ease(Ease::InOutSine);
    }
    // The second stage, after the big clouds have had their head start: the content rises to
    // height 0 and grows. The end of the growing starts CloseAnimation, so the screen closes
    // itself after a successful join.
    Tween::After(this, FirstAnimationDelay, [this] {
        Tween::LocalMoveY(animatedPart, 0, AnimationDurationPos).Delay(AnimationDelay).Ease(Ease::OutBack);
        Tween::Scale(animatedPart, TargetScale, AnimationDurationScale)
            .Delay(AnimationDelay + BetweenAnimationDelay)
            .Ease(Ease::OutSine)
            .OnComplete([this] { StartRoutine(CloseAnimation()); });
        for (size_t i = 0; i < clouds.size(); ++i) {
            const float to = i % 2 == 0 ? TargetCloudAnimationPoint : -TargetCloudAnimationPoint;
            // The endless drift also sets the cloud's position and would fight the move, so it is
            // stopped first.
            if (const auto drift = clouds[i]->Find<CloudAnimation>()) drift->Stop();
            Tween::LocalMoveX(clouds[i], to, CloudAnimationDuration)
                .Delay(CloudAnimationDelay * float(i))
                .Ease(Ease::InOutSine);
        }
    });
}

Routine EndGameInfoPanel::CloseAnimation() {
    co_await Seconds(1);
    enterButton->SetInteractable(false);
    canvasGroup->SetAlpha(1);
    // Raised while the panel is still fully opaque, before the fade begins, so listeners can
    // change the home screen behind it.
    Hub().OnChangedSectionEndGame.Raise(true, true);
    co_await Tween::Fade(canvasGroup, 0, 1);
    Controller()->CloseInfoPanel();
}

// Shows the message for one second and then gives back what OnClickEnterButton took away, so that
// the player can try again or close the screen.
Routine EndGameInfoPanel::NoConnection() {
    noConnection->SetActive(true);
    co_await Seconds(1);
    noConnection->SetActive(false);
    buttonPart->SetActive(true);
    enterButton->SetInteractable(true);
    if (closeButton) closeButton->SetInteractable(true);
}

// --- Panels that only close ----------------------------------------------------------------------------------------

void EndGameSimplePanel::OnCreate() {
    closeButton->onClick.Add(this, [this] { SceneObject()->SetActive(false); });
    actionButton->onClick.Add(this, [this] { OnAction(); });
}

void EndGameKeepPlayingPanel::OnEnable() {
    const int left = Controller()->GetRemainingLevelCount();
    description->SetText(fmt::format("Play {} {} to join the", left, left == 1 ? "level" : "levels"));
}

void EndGameForceUpdatePanel::OnAction() {
    Service<ITrackAPI>()->TrackEndGameLeaderboardForceUpdateClicked(Controller()->endGameTournamentCount);
    Device& device = Device::Current();
    // The sheet below appears only when the store page could not be opened.
    if (device.GetDesktop().OpenUrl(device.Setting("store_url"))) return;
    InfoSheet::Show("New levels", {{"No store page", "This copy of the game has no store page to update it from."}});
}

// --- Rows ----------------------------------------------------------------------------------------------------------

void EndGameLeaderBoardItem::SetCommon(const BoardPlayer& player) {
    nameText->SetText(player.playerName);
    scoreText->SetText(std::to_string(player.score));
    int picture = 0;
    const std::string text = player.profilePicture.empty() ? "0" : player.profilePicture;
    // The picture is text from the backend. Text that does not start with a number leaves the
    // value at 0, the first avatar.
    std::from_chars(text.data(), text.data() + text.size(), picture);
    const auto& avatars = ProfileAvatars();
    // Wraps any number into the list, which must not be empty: with 10 avatars, 23 shows number 3
    // and -4 shows number 4.
    avatar->sprite = avatars[size_t(std::abs(picture)) % avatars.size()];
    const ProfileFrameProperties properties = GetFramePropertyWithID(player.badge);
    frame->sprite = properties.Sprite.empty() ? "frame" : properties.Sprite;
    frame->color = properties.Tint;
    const bool premium = player.status == 1;
    nameText->color = premium ? kit::kGold.Lighter(0.3f) : kWhite;
    ray->SetActive(premium);
    // An empty id never counts as the player's own. Without that test, a player with no id yet
    // would match every row that has none.
    const bool own = !player.socialId.empty() && player.socialId == Social::GetPlayer().socialId;
    background->style = kit::Chunky(own ? kit::Orange : kit::Indigo, 36, 8);
    scoreBackground->style = kit::Flat(own ? kit::Green.bottom : kit::kNavy.WithAlpha(0.45f), 30);
}

// The place comes from the ranked entry and not from the row's index, because equal scores share a
// place: two rows can both show 1.
void EndGameLeaderBoardItem::SetData(int /*index*/, const BoardPlayerRank& entry) {
    SetCommon(entry.boardPlayer);
    rankText->SetText(std::to_string(entry.rank));
    const int reward = Controller()->RewardForRank(entry.rank);
    const bool placed = entry.rank >= 1 && entry.rank <= 3;
    // Badge and plain number exclude each other, and both are set either way, so a row bound again
    // to another entry keeps nothing of the old one.
    placeBadge->SetActive(placed);
    rankText->SceneObject()->SetActive(!placed);
    prize->SetActive(placed && reward > 0);
    if (placed) {
        placeBadgeFace->style = kit::Chunky(kit::MedalSwatch(entry.rank), 40, 6);
        placeBadgeText->SetText(std::to_string(entry.rank));
        prizeText->SetText(std::to_string(reward));
        // The icon grows with the prize: 2000 coins or more show coins_3, 1500 shows coins_2 and
        // 1000 shows coins_1.
        prizeIcon->sprite = reward >= 2000 ? "coins_3" : reward >= 1200 ? "coins_2" : "coins_1";
    }
}

// Here the index is the place itself, printed as given, with -1 for a player who is not on the
// board, as GetRank returns it. Medal and prize stay hidden even for the first three places.
void EndGameLeaderBoardItem::SetMyData(int index, const BoardPlayer& player) {
    SetCommon(player);
    rankText->SetText(index == -1 ? "1000+" : std::to_string(index));
    rankText->SceneObject()->SetActive(true);
    placeBadge->SetActive(false);
    prize->SetActive(false);
}

void EndGameBoardList::OnCreate() {
    // Rows are filled when the list asks for them, so leaderBoardData_ must hold at least as many
    // entries as the last SetCount: at() throws beyond that.
    list->bindRow = [this](Ref<Object> row, int index) {
        row->SetName(fmt::format("Cell {}", index));
        row->Find<EndGameLeaderBoardItem>()->SetData(index + 1, leaderBoardData_.at(size_t(index)));
    };
}

void EndGameBoardList::PopulateList(const std::vector<BoardPlayerRank>& data) {
    // The data is replaced before the count, because binding a row reads from it.
    leaderBoardData_ = data;
    list->SetCount(int(leaderBoardData_.size()));
    if (emptyText) emptyText->SetActive(leaderBoardData_.empty());
}

void EndGameBoardList::ResetItems() {
    leaderBoardData_.clear();
    list->SetCount(0);
    // The empty text therefore also shows while a board is still being fetched.
    if (emptyText) emptyText->SetActive(true);
}

// --- The running tournament's board --------------------------------------------------------------------------------

void EndGameLeaderBoardPanelController::OnCreate() {
    closeButton->onClick.Add(this, [] {
        Service<ITrackAPI>()->TrackEndGameLeaderboardClosed(Controller()->endGameTournamentCount);
        Controller()->CloseEndGameLeaderBoardPanel();
    });
    infoButton->onClick.Add(this, [this] {
        Service<ITrackAPI>()->TrackEndGameLeaderboardInfoTapped(Controller()->endGameTournamentCount);
        OpenInfoPanel();
    });
    infoCloseButton->onClick.Add(this, [this] { CloseInfoPanel(); });
}

void EndGameLeaderBoardPanelController::OnEnable() {
    ShowFigures(figures);
    // Old rows are cleared before the fetch starts, so that a former board is not shown while the
    // new one is on its way.
    board->ResetItems();
    Initialize();
    CloseInfoPanel();
}

void EndGameLeaderBoardPanelController::OnDisable() {
    board->ResetItems();
}

void EndGameLeaderBoardPanelController::Initialize() {
    if (!Controller()->EndGameTournament()) return;
    countdown->Initialize(true);
    if (const auto end = LocalEnd()) countdown->SetEndTime("end_game_leaderboard", *end, [this] { OnTimeFinished(); });
    // The callbacks carry the list instead of the panel. If the panel is gone when the board
    // arrives, the controller still gets the players and only the drawing is skipped.
    const Ref<EndGameBoardList> list = board;
    Run::AfterFrame([list] {
        // Asked for again after the frame, since the tournament seen above may have ended in
        // between.
        Tournament* tournament = Controller()->EndGameTournament();
        if (!tournament) return;
        tournament->GetBoard([list](const std::vector<BoardPlayer>& players) {
            const auto controller = Controller();
            controller->PlayerList = players;
            // Ranking must come before PopulateList, which shows the controller's PlayerListRank
            // and not the raw players.
            controller->UpdateRankList(players);
            if (list) list->PopulateList(controller->PlayerListRank);
        });
    });
}

void EndGameLeaderBoardPanelController::OnTimeFinished() {
    Controller()->CloseEndGameLeaderBoardPanel();
}

void EndGameLeaderBoardPanelController::OpenInfoPanel() {
    infoPanel->SetActive(true);
}

void EndGameLeaderBoardPanelController::CloseInfoPanel() {
    infoPanel->SetActive(false);
}

// --- The result ----------------------------------------------------------------------------------------------------

void EndGameRewardPanelController::OnCreate() {
    claimButton->onClick.Add(this, &EndGameRewardPanelController::OnClickClaimButton);
}

// Starts each opening from nothing. The claim button stays hidden until LoadBoard knows the place
// and its reward.
void EndGameRewardPanelController::OnEnable() {
    rank_ = 0;
    reward_ = 0;
    loaded_ = false;
    rankText->SetText("");
    rewardObject->SetActive(false);
    claimButton->SceneObject()->SetActive(false);
    loadingText->SetActive(true);
    board->ResetItems();
    StartRoutine(LoadBoard());
}

Routine EndGameRewardPanelController::LoadBoard() {
    co_await NextFrame();
    // Until a board has arrived nothing is settled: a failed fetch is no proof that the player is absent.
    while (!loaded_) {
        // Read anew on every round, so the routine ends once no finished edition is waiting any
        // more.
        const auto finished = Controller()->FinishedTournament();
        if (!finished) co_return;
        // Shared by both callbacks and the wait below, so it stays valid even if an answer comes
        // after the routine has ended.
        const auto answered = std::make_shared<bool>(false);
        const Ref<EndGameRewardPanelController> self = this;
        finished->GetBoard(
            [self, answered](const std::vector<BoardPlayer>& players) {
                *answered = true;
                if (self) self->OnBoard(players);
            },
            [answered](const std::string&) { *answered = true; });
        co_await Until([answered] { return *answered; });
        // Success and failure both end the wait, but only OnBoard sets loaded_. A failed fetch
        // therefore pauses for 5 seconds and goes round again, with no limit on the attempts.
        if (!loaded_) co_await RealSeconds(kBoardRetrySeconds);
    }
    loadingText->SetActive(false);
    // A player whom the board does not list has no place to show.
    rankText->SetText(rank_ > 0 ? fmt::format("#{}", rank_) : "");
    // The place stands beside its reward, or alone in the middle.
    rankText->SceneObject()->SetAnchoredPosition({reward_ > 0 ? rankOffset : 0, 0});
    rewardObject->SetActive(reward_ > 0);
    rewardText->SetText(std::to_string(reward_));
    // An absent player has rank -1 and reward 0, so sees no place and a "Continue" button. That
    // button still matters, as it finishes the edition.
    claimLabel->SetText(reward_ > 0 ? "Claim" : "Continue");
    claimButton->SceneObject()->SetActive(true);
}

void EndGameRewardPanelController::OnBoard(const std::vector<BoardPlayer>& players) {
    const auto controller = Controller();
    controller->PlayerList = players;
    controller->UpdateRankList(players);
    board->PopulateList(controller->PlayerListRank);
    // GetRank reads the list that UpdateRankList has just built, and the reward follows from the
    // rank, so these steps must keep their order.
    rank_ = controller->GetRank();
    reward_ = controller->RewardForRank(rank_);
    // Ends the loop in LoadBoard, which then shows the rank and reward set above.
    loaded_ = true;
    Service<ITrackAPI>()->TrackEndGameLeaderboardResultOpened(rank_, controller->endGameTournamentCount);
}

void EndGameRewardPanelController::OnClickClaimButton() {
    if (!loaded_) return;
    const auto controller = Controller();
    if (reward_ > 0) {
        Service<ITrackAPI>()->TrackEndGameLeaderboardClaimTapped(rank_, reward_, controller->endGameTournamentCount);
    } else {
        Service<ITrackAPI>()->TrackEndGameLeaderboardContinueTapped(rank_, controller->endGameTournamentCount);
    }
    // Runs with or without a prize. The panel pays nothing itself: the controller grants the coins
    // once the backend acknowledges the claim.
    controller->FinishTournament();
}

}  // namespace game
