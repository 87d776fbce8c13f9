/*
 * Runs the shark chase from its offer to its prize. One stored record holds the state; methods
 * read it afresh, change their copy and write it back whole, so a chase outlives a restart.
 * StartSharkChaseEvent writes a new record and opens the search and then the race, OnLevelEnd
 * moves it one platform on, and a win, a failure or the end of the event closes it. A failure the
 * player has seen starts a cooldown, after which the chase is offered again. RunStep waits on
 * mainPopupPanelClosed_ to hold the launch sequence until the popup or the race is left.
 */
#include "events/shark_chase/SharkChaseManager.h"

#include "art/Kit.h"
#include "board/gameplay/GameplayManager.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/TaskProgress.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/storage/StoredValue.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "events/shark_chase/SharkChaseAnalytics.h"
#include "events/shark_chase/SharkChasePrefs.h"
#include "events/shark_chase/SharkChaseRacePanel.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "social/profile/ProfileFrames.h"
#include "social/profile/ProfileStatType.h"

namespace game {

namespace {

constexpr std::string_view kRecordKey = "current_sharkchase_event_config";
// HidePanel takes this long to remove the race. The fail and win panels wait the same time, so
// that they go together with it.
constexpr float kHideSeconds = 0.25f;
// The search: its parts grow in one after the other, then the count of players found climbs to the full crowd.
constexpr float kSearchSeconds = 3;
constexpr float kSearchPartSeconds = 0.3f;
constexpr float kSearchTopScale = 1.25f, kSearchMiddleScale = 1.25f, kSearchBottomScale = 1.15f;
constexpr float kSearchAfterTop = 0.1f, kSearchAfterMiddle = 0.25f, kSearchAfterBottom = 0.1f;
constexpr float kWinnerSize = 100, kSmallestWinnerSize = 40, kWinnerGap = 10;
constexpr float kSearchingSize = 96;
// An avatar that joins a crowd grows in and hops once.
constexpr float kJoinSeconds = 0.2f;
constexpr float kHop = 20, kHopSeconds = 0.15f, kHopAt = 0.15f, kHopBackAt = 0.3f;
// The claim: the share shrinks away and six coins fly from it to the panel's counter, which bumps at every other one.
constexpr float kWinPartSeconds = 0.3f;
constexpr float kWinAfterTop = 0.1f, kWinAfterMiddle = 0.25f, kWinAfterBottom = 0.1f;
constexpr float kWinShareFrom = 3, kWinShareTo = 1.2f;
constexpr int kClaimCoins = 6;
constexpr float kClaimShowSeconds = 0.35f, kClaimShrinkSeconds = 0.3f, kClaimFadeSeconds = 0.15f;
constexpr float kGainRise = 150, kGainSeconds = 3;
constexpr float kClaimCloseSeconds = 0.5f;
constexpr float kParticleSeconds = 1;
constexpr float kIconPopScale = 1.15f, kIconDipScale = 0.6f;
constexpr float kIconDipSeconds = 0.15f, kIconRecoverSeconds = 0.1f;
constexpr float kPopSeconds = 0.15f;

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

/// The record of a chase that has ended: no one is running and nothing is counted.
SharkChaseRecord Closed(SharkChaseRecord record) {
    record.IsActive = false;
    record.TotalPlayerCount = 0;
    record.RemainingPlayerCount = 0;
    record.Level = 0;
    record.PlatformCount = 0;
    // IsFailed, ShownFinished and the end date are kept. So closing the record and marking the
    // failure as shown in ShowFailPanel can come in either order, and the end of the cooldown
    // still recognises a failed chase.
    record.isFinished = true;
    return record;
}

void Pop(const Ref<Object>& popup) {
    popup->SetActive(true);
    popup->SetLocalScale(1.f);
    Tween::Sequence(popup)
        .Append(Tween::Scale(popup, 1.03f, kPopSeconds / 2))
        .Append(Tween::Scale(popup, 1.f, kPopSeconds / 2));
}

std::string Coins(int amount) {
    return fmt::format("{} <sprite=coin>", amount);
}

/// An avatar in a crowd: its place keeps the crowd's order while its face grows in and hops.
void JoinCrowd(ui::Node crowd, std::string name, bool me, const std::string& sprite, float size) {
    const ui::Node place = crowd.Child(std::move(name)).Size(size, size);
    const ui::Node face =
        kit::Box(place, "Face", kit::Flat(me ? kit::kGold : kit::Blue.top, size / 2)).Size(size, size);
    kit::Icon(face, sprite, size * 0.8f);
    place->SetLocalScale(0.f);
    Tween::Scale(place, 1.f, kJoinSeconds).Ease(Ease::InSine);
    // The hop moves the face inside its place. The crowd's grid sets the position of the place
    // itself, so a hop there would fight the layout.
    Tween::Sequence(face)
        .Insert(kHopAt, Tween::LocalMoveY(face, kHop, kHopSeconds).Ease(Ease::OutSine))
        .Insert(kHopBackAt, Tween::LocalMoveY(face, 0, kHopSeconds).Ease(Ease::InSine));
}

}  // namespace

std::shared_ptr<SharkChaseEventConfig> SharkChaseEventConfig::Remote() {
    return RemoteValues::DeserializeJson<SharkChaseEventConfig>("shark_chase_event_config_v2");
}

SharkChaseManager::SharkChaseManager() : LiveEvent("SharkChase") {}

void SharkChaseManager::OnCreate() {
    LiveEvent::OnCreate();
    // The configuration is taken once, at creation. A started chase copies the platform and player
    // counts into its record; the prize is read from here when it is paid.
    config_ = *SharkChaseEventConfig::Remote();
    // A race needs a platform, a player and a range to draw the survivors from.
    config_.PlatformCount = std::max(config_.PlatformCount, 1);
    config_.PlayerCount = std::max(config_.PlayerCount, 1);
    // The minimum must be limited first, because it is the lower bound for the maximum. At 80 and
    // 80 the maximum becomes 81, and a minimum of 150 becomes 100 with a maximum of 101, so the
    // range is never empty.
    config_.MinWinRate = std::clamp(config_.MinWinRate, 0, 100);
    config_.MaxWinRate = std::clamp(config_.MaxWinRate, config_.MinWinRate + 1, 101);
    config_.RewardAmount = std::max(config_.RewardAmount, 0);
    config_.FailNextTryCooldown = std::max(config_.FailNextTryCooldown, 0);
}

// Without a stored record this gives a default one. The result is a copy: a change to it counts
// once it is passed to UpdateSharkChaseData.
SharkChaseRecord SharkChaseManager::currentSharkChaseEventConfig() const {
    return ReadStoredRecord<SharkChaseRecord>(kRecordKey).value_or(SharkChaseRecord());
}

void SharkChaseManager::UpdateSharkChaseData(const SharkChaseRecord& record) {
    WriteStored(kRecordKey, ToJson(record));
}

// True also for a chase that can still be started: it asks whether the event is open and the
// record unfinished, not whether the player is running. For that the callers look at IsActive as
// well.
bool SharkChaseManager::IsSharkChaseActive() const {
    return IsEventActive() && !isTimeFinished_ && !currentSharkChaseEventConfig().isFinished;
}

DateTime SharkChaseManager::StoredEndDate() const {
    return DateTime::FromTicks(currentSharkChaseEventConfig().endDate);
}

// The date lives inside the record, so whoever replaces the record has to carry it over, as the
// start and the end of the cooldown do.
void SharkChaseManager::StoreEndDate(DateTime endDate) {
    SharkChaseRecord record = currentSharkChaseEventConfig();
    record.endDate = endDate.Ticks();
    UpdateSharkChaseData(record);
}

// A new edition drops whatever chase was left, running or not.
void SharkChaseManager::StartNewEdition(DateTime /*oldEnd*/) {
    UpdateSharkChaseData(ResetRecord());
    showIntroduction_ = true;
}

void SharkChaseManager::OnRunning() {
    if (!subscribed_) {
        subscribed_ = true;
        Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
            if (visible) {
                if (CurrentLevel() >= Entry()->StartLevel && !currentSharkChaseEventConfig().IsShownIntroduction)
                    showIntroduction_ = true;
                return;
            }
            if (views.mainButton) views.mainButton->SceneObject()->SetActive(false);
            // A failure that the home screen never got to show is closed without a cooldown.
            SharkChaseRecord record = currentSharkChaseEventConfig();
            if (!record.FailedUnshown()) return;
            // No cooldown date is stored for this chase, since the start clears it and
            // ShowFailPanel sets it. When OnRunning next runs it therefore finds no wait and
            // resets the record for a new chase.
            record.IsActive = false;
            record.ShownFinished = true;
            UpdateSharkChaseData(record);
        });
        Service<GameplayManager>()->OnExitGameplayRequested.Add(this, &SharkChaseManager::OnExitGameplayRequested);
    }

    const bool useLocal = Entry()->UseLocalTime;
    if (views.mainButton) {
        views.mainButton->OnTap([this] {
            OnMainButtonClicked();
            return false;  // the chase's button is not felt
        });
        views.mainButtonNextTry->Initialize(useLocal);
        views.mainButton->Run("shark_chase_main_button", EndDate(), useLocal,
                              {.wanted = [this] { return ShowsMainButton(); },
                               .update = [this] { ShowMainButtonTime(); },
                               .ended = [this] { OnSharkChaseTimeFinished(); }});
    }
    if (views.mainPopup) {
        views.mainPopupDescription->SetText(
            fmt::format("Beat {} levels without failing to escape from the shark!", config_.PlatformCount));
        views.mainPopupPrize->SetText(Coins(config_.RewardAmount));
        views.mainPopupPlay->onClick.Add(this, [this] {
            // The order matters: closing sets mainPopupPanelClosed_ and the start clears it again
            // within the same tap. The other way round RunStep would stop waiting and let the
            // launch sequence go on over the search.
            CloseMainPopup();
            StartSharkChaseEvent();
        });
        views.mainPopupClose->onClick.Add(this, &SharkChaseManager::CloseMainPopup);
        views.mainPopupCountdown->Initialize(useLocal);
        views.mainPopupCountdown->SetEndTime("shark_chase_main_popup", EndDate(), [this] {
            // Closing also releases RunStep, so a popup that isn't open must be left alone, or the
            // step would end while the race is on screen.
            if (views.mainPopup->IsActive()) CloseMainPopup();
        });
    }
    if (views.nextTryPopup) {
        views.nextTryPrize->SetText(Coins(config_.RewardAmount));
        views.nextTryClose->onClick.Add(this, [this] { views.nextTryPopup->SetActive(false); });
        views.nextTryCountdown->Initialize(useLocal);
    }
    if (views.searchingPanel) {
        views.searchingPrize->SetText(Coins(config_.RewardAmount));
        views.searchingContinue->onClick.Add(this, [this] {
            views.searchingPanel->SetActive(false);
            ShowPanel(true, false);
        });
    }
    if (views.failPanel) {
        views.failClose->onClick.Add(this, [this] {
            if (views.race && views.race->IsAnimating()) return;
            HidePanel();
            Tween::After(this, kHideSeconds, [this] { views.failPanel->SetActive(false); });
        });
    }
    if (views.winPanel) {
        views.winClaim->onClick.Add(this, [this] {
            // The flag stays set after a claim until the next win panel opens, so repeated taps
            // don't start the coins again.
            if (!claiming_) StartRoutine(CoinSequence());
        });
    }
    if (views.race) views.race->Initialize(this);

    const SharkChaseRecord record = currentSharkChaseEventConfig();
    const DateTime cooldown = SharkChasePrefs::GetSharkChaseFailTryEndDate();
    const DateTime now = TamsikTime::Instance()->NowTime(useLocal);
    // Takes up a cooldown again after a restart. The stored date alone is not enough: the record
    // must also say that the chase failed and that the player was shown it.
    isOnTryCooldown_ = IsWindowOpen() && record.isFinished && record.IsFailed && record.ShownFinished && now < cooldown;
    if (isOnTryCooldown_) {
        StartCooldown();
    } else {
        // A cooldown that ran out while the game was closed ends now.
        OnNextTryCooldownFinished();
    }
    // Reads the record again, because the end of a cooldown just above may have replaced it.
    if (CurrentLevel() >= Entry()->StartLevel && !currentSharkChaseEventConfig().IsShownIntroduction)
        showIntroduction_ = true;
    RefreshMainButton();
}

void SharkChaseManager::RefreshMainButton() {
    if (views.mainButton) views.mainButton->Refresh();
}

// Three cases keep the button up: a chase open or running, a failure not yet seen, and a cooldown.
// A won chase is finished and fits none of them, so the button goes.
bool SharkChaseManager::ShowsMainButton() const {
    return CurrentLevel() > 1 && IsEventActive() && !isTimeFinished_ &&
           (IsSharkChaseActive() || currentSharkChaseEventConfig().FailedUnshown() || isOnTryCooldown_);
}

void SharkChaseManager::ShowMainButtonTime() {
    // One of the three texts is on at a time: an unseen failure comes before the cooldown, and the
    // cooldown before the event's countdown.
    const bool failedUnshown = currentSharkChaseEventConfig().FailedUnshown();
    const bool nextTry = isOnTryCooldown_ && !failedUnshown;
    views.mainButtonFinished->SetActive(failedUnshown);
    views.mainButton->countdown->SceneObject()->SetActive(!failedUnshown && !nextTry);
    views.mainButtonNextTry->SceneObject()->SetActive(nextTry);
}

void SharkChaseManager::StartCooldown() {
    // The end is read from storage, so it has to be stored before the call. The button's clock
    // ends the cooldown; the popup's clock just closes the popup.
    const DateTime end = SharkChasePrefs::GetSharkChaseFailTryEndDate();
    isOnTryCooldown_ = true;
    if (views.mainButtonNextTry)
        views.mainButtonNextTry->SetEndTime("next_try_cooldown", end, [this] { OnNextTryCooldownFinished(); });
    if (views.nextTryCountdown)
        views.nextTryCountdown->SetEndTime("next_try_cooldown_popup", end,
                                           [this] { views.nextTryPopup->SetActive(false); });
    RefreshMainButton();
}

void SharkChaseManager::TryRenderSharkChase(Action onComplete) {
    // Kept until HidePanel runs it. A second request before that replaces the first, whose
    // callback is then dropped.
    onComplete_ = std::move(onComplete);
    ShowPanel(false, true);
}

// init marks the first showing of a new chase. isCompletedLevel tells the race whether the last
// level was won, so callers that replay a failure clear it first.
void SharkChaseManager::ShowPanel(bool init, bool inGame) {
    TrackSharkChaseOpened();
    if (views.race) {
        views.race->panel->SetActive(true);
        views.race->UpdateUI(init, isCompletedLevel, inGame);
    }
    Hub().OnLiveEventViewOpened.Raise(inGame);
}

void SharkChaseManager::HidePanel() {
    RefreshMainButton();
    if (views.race) {
        const Ref<Object> panel = views.race->panel;
        Tween::After(this, kHideSeconds, [panel] { panel->SetActive(false); });
    }
    // The callback is taken out before it runs, so it runs once even if it opens the race again.
    // The flag after it releases a waiting RunStep.
    if (Action done = std::exchange(onComplete_, {})) done();
    mainPopupPanelClosed_ = true;
}

void SharkChaseManager::ShowMainPopup(bool forced) {
    if (!views.mainPopup) return;
    mainPopupForced_ = forced;
    if (!forced) TrackSharkChaseIntroductionShown();
    Pop(views.mainPopup);
}

void SharkChaseManager::CloseMainPopup() {
    if (views.mainPopup) views.mainPopup->SetActive(false);
    mainPopupPanelClosed_ = true;
}

void SharkChaseManager::StartSharkChaseEvent() {
    mainPopupPanelClosed_ = false;
    // Clears the old cooldown, so that a failure closed unseen later doesn't find a date from an
    // earlier try.
    SharkChasePrefs::SetSharkChaseFailTryEndDate(DateTime::MinValue());
    isOnTryCooldown_ = false;
    SharkChaseRecord record;
    record.IsActive = true;
    record.TotalPlayerCount = config_.PlayerCount;
    // The remaining count leaves out the player: with 50 players it is 49, and the race's text
    // gets 49 + 1.
    record.RemainingPlayerCount = config_.PlayerCount - 1;
    record.PlatformCount = config_.PlatformCount;
    record.endDate = EndDate().Ticks();
    record.IsShownIntroduction = true;
    UpdateSharkChaseData(record);
    ShowSearchingPanel();
    if (views.race) views.race->UpdateInfo(record.RemainingPlayerCount + 1);
    TrackSharkChasePlayButtonTapped(mainPopupForced_ ? "forced_pop_up" : "main_menu_button");
}

void SharkChaseManager::ShowSearchingPanel() {
    if (!views.searchingPanel) return ShowPanel(true, false);
    views.searchingPanel->SetActive(true);
    views.searchingContinue->SceneObject()->SetActive(false);
    StartRoutine(SearchRoutine());
}

Routine SharkChaseManager::SearchRoutine() {
    const int total = config_.PlayerCount;
    const Ref<ui::Text> counter = views.searchingCounter;
    counter->SetText(fmt::format("0/{}", total));
    for (const Ref<Object>& part : {views.searchingTop, views.searchingMiddle, views.searchingBottom}) {
        Tween::KillAll(part);
        part->SetLocalScale(0.f);
    }
    Tween::Scale(views.searchingTop, kSearchTopScale, kSearchPartSeconds).Ease(Ease::InSine);
    co_await Seconds(kSearchAfterTop);
    Tween::Scale(views.searchingMiddle, kSearchMiddleScale, kSearchPartSeconds).Ease(Ease::InSine);
    co_await Seconds(kSearchAfterMiddle);
    Tween::Scale(views.searchingBottom, kSearchBottomScale, kSearchPartSeconds).Ease(Ease::InSine);
    co_await Seconds(kSearchAfterBottom);

    // The count climbs slowly and then ever faster; three updates in five show it, so that it jumps unevenly.
    const auto found = std::make_shared<int>(0);
    // Runs beside this routine, which fills the crowd meanwhile. Both hold found, so the number
    // outlives whichever ends first.
    Tween::Value<int>(counter, 0, total, kSearchSeconds,
                      [counter, total, found](int count) {
                          *found = count;
                          if (Random::Looks().Range(0, 5) > 1) counter->SetText(fmt::format("{}/{}", count, total));
                      })
        .Ease(Ease::InSine)
        .OnComplete([counter, total, button = views.searchingContinue] {
            counter->SetText(fmt::format("{}/{}", total, total));
            button->SceneObject()->SetActive(true);
        });

    for (const Ref<Object>& child : views.searchingCrowd->Children()) child->Destroy();
    const auto& avatars = ProfileAvatars();
    // The player and one opponent for each place around a platform, coming the faster the more have been found.
    const int places = views.race ? int(views.race->PlayerPositions.size()) : 0;
    for (int i = 0; i < places + 1; ++i) {
        const bool me = i == 0;
        JoinCrowd(views.searchingCrowd, "Player", me, me ? CurrentProfileImage() : Random::Looks().Pick(avatars),
                  kSearchingSize);
        // Fourteen places give 3 / 14 = 0.21 seconds between avatars at the start, half of that
        // with half the players found, and none at the full count. The player count is at least 1,
        // so the division holds.
        co_await Seconds(kSearchSeconds / float(std::max(places, 1)) * (1 - float(*found) / float(total)));
    }
}

void SharkChaseManager::OnLevelEnd(bool isWin) {
    if (!IsSharkChaseActive()) return;
    SharkChaseRecord record = currentSharkChaseEventConfig();
    if (isWin && record.IsActive) {
        // At the goal already the next opening of the race completes the win; no step goes past it.
        if (record.Level < record.PlatformCount) {
            // Stored at once, so the step isn't lost if the game is closed before the race shows
            // it. With five platforms, Level 4 becomes 5 and the goal is reached.
            ++record.Level;
            UpdateSharkChaseData(record);
            TrackSharkChaseStep(record.Level);
        }
        isCompletedLevel = true;
    } else {
        isCompletedLevel = false;
    }
}

void SharkChaseManager::WinSharkChase(int winnerAmount) {
    const SharkChaseRecord record = currentSharkChaseEventConfig();
    // Only a running chase pays, once: the record is closed in the frame of the payment.
    if (!record.IsActive || record.isFinished) return;
    // Counts the other winners, without the player. A negative count becomes 0, so the divisor
    // below is at least 1.
    winnerAmount = std::max(winnerAmount, 0);
    // Whole coins: 10000 shared with 2 others gives 10000 / 3 = 3333, and the remainder is not
    // paid.
    const int share = config_.RewardAmount / (winnerAmount + 1);
    TrackSharkChaseChestClaimed(share);
    // The balances before and after let the panel show the old sum until the coins land, although
    // the payment is already made.
    balanceBefore_ = Service<IWalletAPI>()->GetBalance(Currency::Coins);
    GrantReward({"Coin", share}, grants::kSharkChase);
    balanceAfter_ = Service<IWalletAPI>()->GetBalance(Currency::Coins);
    UpdateSharkChaseData(Closed(record));
    ReportTaskProgress("WinSharkChase");
    Hub().OnUpdateProfileStat.Raise(ProfileStatType::SharkChaseWon, 1);
    if (views.winPanel) StartRoutine(WinPanelRoutine(winnerAmount));
}

Routine SharkChaseManager::WinPanelRoutine(int winnerAmount) {
    // The same division as in WinSharkChase; if one changes alone, the panel shows a sum other
    // than the one paid.
    const int share = config_.RewardAmount / (winnerAmount + 1);
    claiming_ = false;
    views.winTotalPrize->SetText(Coins(config_.RewardAmount));
    views.winShare->SetText(Coins(share));
    views.winDescription->SetText(fmt::format("You are sharing the reward with {} other winners!", winnerAmount));
    views.winMoneyAmount->SetText(std::to_string(balanceBefore_));
    views.winMoneyGain->SetText(fmt::format("+{}", share));
    views.winMoney->SetActive(false);
    views.winMoneyGain->SceneObject()->SetActive(false);
    // The claim keeps its place in the panel while it is hidden.
    const Ref<ui::Group> claim = views.winClaim->SceneObject()->FindOrAdd<ui::Group>();
    claim->SetAlpha(0);
    views.winClaim->SetInteractable(false);
    for (const Ref<Object>& child : views.winCrowd->Children()) child->Destroy();
    const Ref<Object> shareText = views.winShare->SceneObject();
    for (const Ref<Object>& part : {views.winTop, views.winMiddle, views.winBottom, shareText}) {
        Tween::KillAll(part);
        part->SetLocalScale(0.f);
    }
    views.winPrizeParticle->SetActive(false);
    Pop(views.winPanel);
    Tween::Scale(views.winTop, 1, kWinPartSeconds).Ease(Ease::InSine);
    co_await Seconds(kWinAfterTop);
    Tween::Scale(views.winMiddle, 1, kWinPartSeconds).Ease(Ease::InSine);
    co_await Seconds(kWinAfterMiddle);
    Tween::Scale(views.winBottom, kWinBottomScale, kWinPartSeconds).Ease(Ease::InSine);
    co_await Seconds(kWinAfterBottom);
    // The share lands from three times its size.
    shareText->SetLocalScale(kWinShareFrom);
    Tween::Scale(shareText, kWinShareTo, kWinPartSeconds).Ease(Ease::InSine);
    co_await Seconds(kWinPartSeconds);
    views.winPrizeParticle->SetActive(true);
    Tween::Fade(claim, 1, kClaimShowSeconds).Ease(Ease::InOutSine).OnComplete([button = views.winClaim] {
        button->SetInteractable(true);
    });

    // Every winner has a place: the more there are, the smaller the places.
    const int shown = winnerAmount + 1;
    const Vec2 room = views.winCrowd->rect->sizeDelta;
    float size = kWinnerSize;
    // A row takes (width + gap) / (size + gap), since the last avatar needs no gap. In 760 by 240
    // a size of 100 gives 7 by 2, which is 14; for 15 winners the size falls to 86, which gives 8
    // by 2. It stops at 40, with room for 75.
    while (size > kSmallestWinnerSize &&
           int((room.x + kWinnerGap) / (size + kWinnerGap)) * int((room.y + kWinnerGap) / (size + kWinnerGap)) < shown)
        size -= 2;
    const auto& avatars = ProfileAvatars();
    for (int i = 0; i < shown; ++i) {
        const bool me = i == 0;
        JoinCrowd(views.winCrowd, "Winner", me, me ? CurrentProfileImage() : Random::Looks().Pick(avatars), size);
        co_await Seconds(0.5f / float(std::max(winnerAmount, 1)));
    }
}

Routine SharkChaseManager::CoinSequence() {
    claiming_ = true;
    views.winMoney->SetActive(true);
    if (views.race) views.race->tapToContinue->SceneObject()->SetActive(false);
    Tween::Scale(views.winMiddle, 0, kClaimShrinkSeconds).Ease(Ease::InSine);
    views.winClaim->SetInteractable(false);
    Tween::Fade(views.winClaim->SceneObject()->FindOrAdd<ui::Group>(), 0, kClaimFadeSeconds).Ease(Ease::InOutSine);
    co_await Seconds(kClaimFadeSeconds);

    const Ref<Object> gain = views.winMoneyGain->SceneObject();
    gain->SetActive(true);
    // Remembered because the rise moves the text; it is put back at the end, so the next claim
    // starts from the same height.
    const Vec3 gainAt = gain->LocalPosition();
    Tween::LocalMoveY(gain, gainAt.y + kGainRise, kGainSeconds).Ease(Ease::OutSine).OnComplete([gain, gainAt] {
        gain->SetActive(false);
        gain->SetLocalPosition(gainAt);
    });
    // Taken before the first bump. Bumps can follow each other quickly, and a scale read in the
    // middle of one would become the new rest size.
    const Vec3 iconScale = views.winMoneyIcon->LocalScale();
    // The flag lives in this routine's frame and the flight writes to it by reference, so the wait
    // below must stay.
    bool landed = false;
    Service<FlyRewardsManager>()->FlyReward(
        views.winMiddle, FlyRewardType::Coin, kClaimCoins, [&landed] { landed = true; },
        [this, iconScale](int index) {
            if (index % 2 == 0) ShowCoinsAdded(iconScale);
        },
        {}, views.winMoneyIcon);
    co_await Until([&landed] { return landed; });
    views.winMoneyAmount->SetText(std::to_string(balanceAfter_));
    co_await Seconds(kClaimCloseSeconds);
    HidePanel();
    co_await Seconds(kHideSeconds);
    views.winPanel->SetActive(false);
}

void SharkChaseManager::ShowCoinsAdded(Vec3 iconScale) {
    const Ref<Object> icon = views.winMoneyIcon;
    const Ref<Object> particle = Service<SimpleObjectPool>()->GetObject(views.winMoneyParticle);
    particle->SetParent(icon->Parent(), false);
    particle->SetAnchoredPosition(icon->AnchoredPosition());
    // Switched on last, when it has its parent and its place, since that starts the burst.
    particle->SetActive(true);
    Run::After(kParticleSeconds, [particle] { Service<SimpleObjectPool>()->ReturnObject(particle); });
    // A bump still running is dropped, and the new one works from the rest scale passed in: 1.15
    // times at once, down to 0.6, then back to 1.
    Tween::KillAll(icon);
    icon->SetLocalScale(iconScale * kIconPopScale);
    Tween::Sequence(icon)
        .Append(Tween::Scale(icon, iconScale * kIconDipScale, kIconDipSeconds).Ease(Ease::OutQuad))
        .Append(Tween::Scale(icon, iconScale, kIconRecoverSeconds).Ease(Ease::InQuad));
}

void SharkChaseManager::ShowFailPanel() {
    if (views.failPanel) Pop(views.failPanel);
    SharkChaseRecord record = currentSharkChaseEventConfig();
    // Marked as shown before the window is checked, so the failure isn't played again even if the
    // event has just ended and no cooldown begins.
    record.ShownFinished = true;
    record.IsFailed = true;
    UpdateSharkChaseData(record);
    if (!IsWindowOpen()) return;
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    // Counts in minutes from the moment the player sees the failure, and must be stored before
    // StartCooldown reads it.
    SharkChasePrefs::SetSharkChaseFailTryEndDate(now.AddMinutes(config_.FailNextTryCooldown));
    StartCooldown();
}

void SharkChaseManager::FailSharkChase() {
    const SharkChaseRecord record = currentSharkChaseEventConfig();
    TrackSharkChaseFailed(record.Level);
    UpdateSharkChaseData(Closed(record));
    RefreshMainButton();
}

void SharkChaseManager::OnExitGameplayRequested() {
    SharkChaseRecord record = currentSharkChaseEventConfig();
    if (!IsSharkChaseActive() || !record.IsActive || record.AtGoal()) return;
    // IsActive stays true. A finished but still active chase is a failure the player has yet to
    // see; RunStep or a tap on the home button plays it out, unless the home screen is left first.
    record.isFinished = true;
    record.IsFailed = true;
    UpdateSharkChaseData(record);
}

Routine SharkChaseManager::WasLevelOnGoing() {
    co_await Until([this] { return IsInitialized(); });
    if (!Entry() || !Entry()->IsActive || !IsWindowOpen() || CurrentLevel() < Entry()->StartLevel) co_return;
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    if (now < StartDate() || now >= EndDate()) co_return;
    SharkChaseRecord record = currentSharkChaseEventConfig();
    // A chase that reached its goal was won, whatever came after.
    if (!record.IsActive || record.AtGoal()) co_return;
    record.isFinished = true;
    record.IsFailed = true;
    UpdateSharkChaseData(record);
    RefreshMainButton();
    co_await NextFrame();
}

void SharkChaseManager::OnMainButtonClicked() {
    if (!LaunchpadStepsCompleted()) return;
    const SharkChaseRecord record = currentSharkChaseEventConfig();
    if (record.IsActive) {
        if (record.FailedUnshown()) {
            // An earlier win may have left this set; the failure has to be played without a step
            // forward.
            isCompletedLevel = false;
            ShowPanel(false, true);
        } else {
            ShowPanel(false, false);
        }
    } else if (isOnTryCooldown_) {
        if (views.nextTryPopup) Pop(views.nextTryPopup);
    } else {
        ShowMainPopup(false);
    }
    Service<IHapticAPI>()->PlaySoft();
}

void SharkChaseManager::OnSharkChaseTimeFinished() {
    isTimeFinished_ = true;
    const SharkChaseRecord record = currentSharkChaseEventConfig();
    // A chase that is already finished and inactive is left alone, which keeps its marks. One that
    // was running ends here without a prize.
    if (record.IsActive || !record.isFinished) UpdateSharkChaseData(Closed(record));
    EventOver();
}

void SharkChaseManager::OnEventOver() {
    RefreshMainButton();
}

void SharkChaseManager::OnNextTryCooldownFinished() {
    isOnTryCooldown_ = false;
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    const SharkChaseRecord record = currentSharkChaseEventConfig();
    // OnRunning also calls this when no cooldown is running, so the conditions have to pick out
    // the case: inside the event's dates, not running, and failed. A won or running chase is left
    // untouched.
    if (now >= StartDate() && now < EndDate() && !record.IsActive && record.IsFailed) {
        if (views.race) views.race->ClearExistingObjects();
        SharkChasePrefs::SetSharkChaseFailTryEndDate(DateTime::MinValue());
        SharkChaseRecord reset = ResetRecord();
        reset.endDate = record.endDate;
        UpdateSharkChaseData(reset);
        showIntroduction_ = true;
    }
    RefreshMainButton();
}

Routine SharkChaseManager::RunStep() {
    SharkChaseRecord record = currentSharkChaseEventConfig();
    if (record.FailedUnshown() || record.AtGoal()) {
        // The failure of a level left unfinished, or the goal of a step cut short, is played out now.
        mainPopupPanelClosed_ = false;
        isCompletedLevel = false;
        ShowPanel(false, record.FailedUnshown());
        co_await Until([this] { return mainPopupPanelClosed_; });
    }
    if (!IsSharkChaseActive()) co_return;
    // Playing out the failure or the win can change the stored record, so the copy from above may
    // be stale.
    record = currentSharkChaseEventConfig();
    if (record.IsActive) {
        showIntroduction_ = false;
        co_return;
    }
    if (!SessionStartPopups::ShowUnlessSuppressed()) co_return;
    if (showIntroduction_ && views.mainPopup) {
        mainPopupPanelClosed_ = false;
        ShowMainPopup(true);
        // The introduction counts as shown once the popup is up, whether or not the player starts.
        // Otherwise the next return to the home screen would ask for it again.
        record.IsShownIntroduction = true;
        UpdateSharkChaseData(record);
        showIntroduction_ = false;
    }
    // A tap on Play closes the popup but leaves the flag down, so this wait then covers the search
    // and the race too.
    co_await Until([this] { return mainPopupPanelClosed_; });
}

}  // namespace game
