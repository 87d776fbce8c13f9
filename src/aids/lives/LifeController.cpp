/*
 * Runs the player's lives: the wallet holds the balance, the cap and the unlimited flag, the timer
 * the countdown, and storage the start and length of an unlimited period. The cap and any
 * unlimited period are set up only when the clock and the premium season are known. Changes are
 * made in the wallet first and drawn afterwards, because RenderLives and RenderTimer choose what
 * to show from it. A loss goes through Fail and its popup to either a paid continuation or a spent
 * life, and from there through FinishFail to the stored callback.
 */
#include "aids/lives/LifeController.h"

#include "aids/lives/LifeFailedPopupView.h"
#include "aids/lives/LifeGetMorePopupView.h"
#include "aids/lives/LifeTimer.h"
#include "aids/lives/LifeView.h"
#include "aids/lives/LocalNotificationSystem.h"
#include "aids/lives/RetryPopupView.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/GiveUp.h"
#include "board/level/LevelEnums.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/LevelBasedGameplayAPI.h"
#include "core/ads/IAdsAPI.h"
#include "core/analytics/ILevelTimeTrackingControl.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/IPremiumPass.h"
#include "core/hub/LiveEventModule.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/StoredValue.h"
#include "core/time/TamsikTime.h"
#include "core/time/TimeStamper.h"
#include "core/wallet/ICoinFlight.h"
#include "core/wallet/IWalletAPI.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {
namespace {

constexpr float kRefillFlightSpeed = 1.1f;
constexpr float kAddLifeFlightSpeed = 1.3f;

Ref<IWalletAPI> Wallet() {
    return Service<IWalletAPI>();
}

Ref<IStorageAPI> Storage() {
    return Service<IStorageAPI>();
}

Ref<ITrackAPI> Track() {
    return Service<ITrackAPI>();
}

int Coins() {
    return Wallet()->GetBalance(Currency::Coins);
}

Ref<IPremiumPass> Premium() {
    return Service<IPremiumPass>();
}

bool IsPremiumActive() {
    return Premium()->IsPremiumOwned();
}

// The start of an unlimited period is written as a round-trip date: seven fraction digits and the UTC mark.
std::string ToRoundTrip(DateTime time) {
    // The digits are the ticks left over within the second, and the padding is part of the format:
    // 2500 ticks are written 0002500, which FromRoundTrip reads back as ticks without scaling.
    return fmt::format("{}.{:07d}Z", time.ToString("yyyy-MM-ddTHH:mm:ss"), time.Ticks() % TimeSpan::kTicksPerSecond);
}

// Accepts only the shape that ToRoundTrip writes: 19 characters of date and time, a point, seven
// digits and Z, 28 in all. The digits are checked before std::stoll sees them, since it throws on
// text that is no number.
std::optional<DateTime> FromRoundTrip(std::string_view text) {
    constexpr size_t kSecondsLength = 19;
    constexpr size_t kLength = kSecondsLength + 9;
    if (text.size() != kLength || text[kSecondsLength] != '.' || text.back() != 'Z') return std::nullopt;
    const std::optional<DateTime> seconds = DateTime::Parse(text.substr(0, kSecondsLength), "yyyy-MM-ddTHH:mm:ss");
    const std::string_view fraction = text.substr(kSecondsLength + 1, 7);
    if (!seconds || !std::ranges::all_of(fraction, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    return *seconds + TimeSpan::FromTicks(std::stoll(std::string(fraction)));
}

// Unlimited periods are both stamped and aged by this one clock, so the stored start can be
// subtracted from the present directly.
DateTime DeviceUtcNow() {
    return TimeStamper::DateTimeUtcNow();
}

}  // namespace

void LifeController::OnCreate() {
    ServiceLocator::Add<LifeController>(this);
    ServiceLocator::Add<ILevelLives>(this);
    config_ = LifeSystemConfig::FromRemote();
    levelFailedCostByFailConfig_ = RemoteValues::LevelFailedCostByFailConfig();
    timer->OnTimerReach.Add(this, &LifeController::HandleTimerReached);
    Hub().OnLivesEarned.Add(this, &LifeController::SendFullHealthNotification);
}

// Heard from the start: a season may begin with a premium pass paid before it, while the lives still wait for it.
void LifeController::Start() {
    Premium()->OnPremiumActivated.Add(this, &LifeController::OnPremiumActivated);
}

void LifeController::OnEnable() {
    if (!initialized_) StartRoutine(InitializeWhenReady());
}

// Time spent in the background is caught up by the countdown, which ages from its stored stamp.
void LifeController::OnPause(bool paused) {
    if (paused || !initialized_) return;
    RenderLives();
    RenderTimer(false);
}

Routine LifeController::InitializeWhenReady() {
    // The clock is awaited because the migration compares an end date with it, the season because
    // the maximum of lives depends on it.
    co_await Until([] { return TamsikTime::Instance()->IsResultComplete() && Premium()->IsPremiumSeasonKnown(); });
    // Enabled twice before the wait is over, the component can bring two routines here; a second
    // setup would subscribe the hub handlers again.
    if (!initialized_) Initialize();
}

// The order counts: the cap is set before the migration may earn lives, and the wallet's unlimited
// flag is restored before the timer's target and the two renders read it.
void LifeController::Initialize() {
    const Ref<IWalletAPI> wallet = Wallet();
    wallet->SetCap(Currency::Lives, config_.MaxLives);
    wallet->SetDefaultValue(Currency::Lives, config_.MaxLives);
    // Without premium the cap follows a higher balance: 7 lives against a normal maximum of 5 make
    // it 7, and DecreaseHealth brings it down later.
    if (IsPremiumActive()) {
        const int premium = PremiumMaxLives();
        wallet->SetCap(Currency::Lives, premium);
        wallet->SetDefaultValue(Currency::Lives, premium);
    } else {
        // Lives above the normal maximum, left from a premium period, stay until they are spent.
        wallet->SetCap(Currency::Lives, std::max(Lives(), config_.MaxLives));
    }

    Hub().OnLevelTimerChanged.Add(this, [this](int seconds) { levelTimer_ = seconds; });
    MigrateOnce();
    UpdateStatus();
    wallet->SetUnlimited(Currency::Lives, CheckIfUnlimited());
    timer->SetDataTargetSeconds(IsUnlimited() ? Storage()->GetInt(kUnlimitedCooldownKey) : config_.LifeCooldown);
    RenderLives();
    RenderTimer(false);

    Hub().OnLivesUnlimited.Add(this, &LifeController::OnLivesUnlimited);
    Hub().OnUpdateLivesUI.Add(this, &LifeController::OnUpdateLivesUI);
    Orvanthe::OnCollectibleClaimed().Add(this, &LifeController::SetCollectibleChanges);
    // Picks up minutes stored before this start. It has to follow the subscription to
    // OnLivesUnlimited: the stored minutes are cleared before that event is raised, so without a
    // listener the grant would be lost.
    SetCollectibleChanges();
    initialized_ = true;
}

// Earlier versions kept a never-stamped countdown with a short balance, and an unlimited period as an end date.
void LifeController::MigrateOnce() {
    if (Storage()->GetInt(kMigratedKey) == 1) return;
    // Marked before the work is done, so that a later start does not repeat the top-up below.
    Storage()->SetInt(kMigratedKey, 1);

    if (Storage()->GetString(TimeStamper::kLifeTimerKey) == TimeStamper::kNeverSet) {
        Wallet()->Earn(Currency::Lives, MaxLives() - Lives(), WalletUpdateReason::undefined);
    }
    const std::optional<DateTime> end = DateTime::Parse(Storage()->GetString(kLegacyUnlimitedEndKey));
    const DateTime now = TamsikTime::Instance()->NowTime();
    if (!end || now >= *end) return;
    // The end date turns into a start of now and a length: an end 90 minutes away is stored as
    // 5400 seconds from now. At most kMaxUnlimitedHours are carried over.
    const TimeSpan remaining = std::min(*end - now, TimeSpan::FromHours(kMaxUnlimitedHours));
    Storage()->SetString(kUnlimitedTimeKey, ToRoundTrip(DeviceUtcNow()));
    const int seconds = int(std::abs(remaining.TotalSeconds()));
    Storage()->SetInt(kUnlimitedCooldownKey, seconds);
    timer->ResetTimer(seconds, true);
}

int LifeController::Lives() const {
    return Wallet()->GetBalance(Currency::Lives);
}

int LifeController::MaxLives() const {
    return IsPremiumActive() ? PremiumMaxLives() : config_.MaxLives;
}

// A pass record that names no premium maximum, or a smaller one, never takes lives from a player who bought it.
int LifeController::PremiumMaxLives() const {
    return std::max(Premium()->PremiumMaxLives(), config_.MaxLives);
}

TimeSpan LifeController::LifeTimerRemainingTime() const {
    return timer->RemainingTime();
}

// The status is a snapshot. DecreaseHealth, for one, spends without renewing it, so
// PerformHasLivesCheck calls this before it reads it. A balance above the maximum counts as full
// too.
void LifeController::UpdateStatus() {
    const int lives = Lives();
    status_ = lives >= MaxLives() ? LifeControllerStatus::Full
              : lives > 0         ? LifeControllerStatus::Normal
                                  : LifeControllerStatus::WithoutLives;
}

bool LifeController::IsUnlimited() const {
    return Wallet()->IsUnlimited(Currency::Lives);
}

// Works the answer out from the stored start and length, whereas IsUnlimited reads the wallet's
// flag. The two differ once a period has run out, and finding that here clears the flag, although
// the method is const. A length of 3600 seconds holds while fewer than 3600 have passed; at 3600
// it is over. An empty or unreadable start means no period and leaves the flag as it is.
bool LifeController::CheckIfUnlimited() const {
    const std::string start = Storage()->GetString(kUnlimitedTimeKey);
    if (start.empty()) return false;
    const std::optional<DateTime> startTime = FromRoundTrip(start);
    if (!startTime) {
        Log::Error("Failed to parse LivesUnlimitedTime");
        return false;
    }
    if ((DeviceUtcNow() - *startTime).TotalSeconds() < Storage()->GetInt(kUnlimitedCooldownKey)) return true;
    Wallet()->SetUnlimited(Currency::Lives, false);
    return false;
}

// A grant during a running period keeps the start and adds to the length. 1800 seconds granted ten
// minutes into a period of 3600 make 5400 from the old start, of which 4800 are left.
void LifeController::OnLivesUnlimited(int seconds, bool updateUI) {
    // A period that has already run out is not lengthened but started anew.
    const std::optional<DateTime> running =
        IsUnlimited() && CheckIfUnlimited() ? FromRoundTrip(Storage()->GetString(kUnlimitedTimeKey)) : std::nullopt;
    const DateTime now = DeviceUtcNow();
    const DateTime start = running.value_or(now);
    const int length = running ? Storage()->GetInt(kUnlimitedCooldownKey) + seconds : seconds;
    Storage()->SetString(kUnlimitedTimeKey, ToRoundTrip(start));
    Storage()->SetInt(kUnlimitedCooldownKey, length);
    Wallet()->SetUnlimited(Currency::Lives, true);
    CommitStored();

    // The countdown runs from the period's start, so that a lengthened period shows what is really left of it.
    timer->SetDataTargetSeconds(length);
    // The stamp is set back by the part already used, 600 seconds in a period that began ten
    // minutes ago; for a new period the start is now and nothing is taken off.
    TimeStamper::SetTimeStamp(TimeStamper::kLifeTimerKey, true, TimeStamper::OffsetNow() - (now - start));
    timer->StartTimer();

    Wallet()->Earn(Currency::Lives, MaxLives(), WalletUpdateReason::unlimited_lives);
    UpdateStatus();
    if (updateUI) {
        Play(feelIncrease);
        RenderLives();
        RenderTimer(false);
    }
    getMorePopup->Hide();
}

void LifeController::SetCollectibleChanges() {
    // A damaged store may hold any number; no grant is longer than a year, which also keeps the seconds in range.
    constexpr int kLongestMinutes = 365 * 24 * 60;
    const int minutes = std::min(Storage()->GetInt(kAddUnlimitedFromStorageKey), kLongestMinutes);
    // Zero and negative numbers are no grant and stay in the store untouched.
    if (minutes < 1) return;
    // Cleared before the event goes out, so that another call made by then does not grant the same
    // minutes again.
    Storage()->SetInt(kAddUnlimitedFromStorageKey, 0);
    // The longest grant, 525600 minutes, comes to 31536000 seconds, which an int holds.
    Hub().OnLivesUnlimited.Raise(minutes * 60, true);
}

// The cap rises before the lives are earned, so the new maximum is in force when they arrive.
// Subscribed in Start, this may run ahead of Initialize, which then works the cap out anew.
void LifeController::OnPremiumActivated() {
    const int premium = PremiumMaxLives();
    Wallet()->SetCap(Currency::Lives, premium);
    Wallet()->Earn(Currency::Lives, premium, Premium()->PremiumLivesReason());
    RenderLives();
    RenderTimer(false);
}

void LifeController::OnUpdateLivesUI() {
    Play(feelIncrease);
    RenderLives();
    RenderTimer(false);
}

// Takes one life, unless lives are unlimited or the wallet refuses; in both cases OnDecreaseLives
// is not raised. The test for full has to precede the spending, as 5 of 5 would already read as 4
// after it. Without `visualize` nothing is drawn here, but the cooldown and the reminder are still
// brought up to date.
void LifeController::DecreaseHealth(bool visualize) {
    if (IsUnlimited()) return;
    // The first life lost from full starts a new cooldown; below the maximum the running one goes on.
    if (Lives() >= MaxLives()) timer->ResetTimer(config_.LifeCooldown, true);
    if (!Wallet()->TrySpend(Currency::Lives, 1, WalletUpdateReason::undefined)) return;
    SendFullHealthNotification();
    // Lowers a cap left over from premium once the balance fits under the normal one. With a
    // maximum of 5 and 7 lives, the first loss leaves 6 and the cap stays; the second leaves 5 and
    // the cap becomes 5. A running season keeps it.
    if (!Premium()->IsSeasonRunning() && Lives() <= config_.MaxLives) {
        Wallet()->SetCap(Currency::Lives, config_.MaxLives);
    }
    if (visualize) {
        Play(feelDecrease);
        RenderLives();
        RenderTimer(false);
    }
    OnDecreaseLives.Raise();
}

void LifeController::IncreaseHealth(int amount, bool visualize) {
    // Unlimited lives take no earning: the amount is dropped, and the popup is not touched either.
    if (IsUnlimited()) {
        status_ = LifeControllerStatus::Full;
        if (visualize) {
            RenderLives();
            RenderTimer(false);
        }
        return;
    }
    Wallet()->Earn(Currency::Lives, amount, WalletUpdateReason::undefined);
    if (visualize) {
        Play(feelIncrease);
        RenderLives();
        // The hard reset gives the next life a whole cooldown, unless this one filled the balance,
        // in which case the timer shows full.
        RenderTimer(true);
        // The earning worked the reminder out from the countdown as it was; it has started again since.
        SendFullHealthNotification();
    }
    // Its close gives the board its taps back; a life that comes while a loss or a win is on screen must not.
    getMorePopup->Hide();
}

// Neither the timer nor the out-of-lives popup is touched; a caller that wants the timer drawn as
// well can follow with UpdateLifeUI.
void LifeController::IncreaseHealthWithoutTimer(int amount) {
    Wallet()->Earn(Currency::Lives, amount, WalletUpdateReason::undefined);
    RenderLives();
}

void LifeController::UpdateLifeUI(bool hardReset) {
    RenderLives();
    RenderTimer(hardReset);
}

// Ends the period in its stored record only. With a length of zero the next CheckIfUnlimited finds
// it over, and the wallet's flag stays set until such a check clears it.
void LifeController::ResetUnlimitedLives() {
    Storage()->SetInt(kUnlimitedCooldownKey, 0);
    Storage()->SetString(kUnlimitedTimeKey, ToRoundTrip(DateTime::MinValue()));
}

// Called before RenderTimer for a reason: when the period proves to be over, the check clears the
// wallet's flag, and the timer drawn next already takes the ordinary path.
void LifeController::RenderLives() {
    if (IsUnlimited() && CheckIfUnlimited()) {
        view->RenderUnlimited();
    } else {
        view->Render(Lives());
    }
}

void LifeController::RenderTimer(bool hardReset) {
    // Unlimited is tested before full, because OnLivesUnlimited also fills the balance and the
    // time left would otherwise give way to the full display. The hard reset counts only below the
    // maximum in ordinary play.
    if (IsUnlimited()) {
        timer->StartTimer();
    } else if (Lives() >= MaxLives()) {
        timer->ShowFull();
    } else if (hardReset) {
        timer->ResetTimer(config_.LifeCooldown, true);
    } else {
        timer->StartTimer();
    }
}

// The out-of-lives popup.

bool LifeController::PerformHasLivesCheck() {
    // True lets the caller go on; false means that the popup is up and the board is held. The
    // status is renewed first, since the balance may have changed since it was last worked out.
    UpdateStatus();
    if (IsUnlimited() || status_ != LifeControllerStatus::WithoutLives) return true;

    Service<IHUDSelectorAPI>()->ShowHUD({HUDElement::Coins, HUDElement::Lives});
    getMorePopup->Render(
        config_.RefillCost, [this] { OnGetLivesCoinsTapped(); }, [this] { OnGetLivesAdTapped(); }, &ReleaseBoard);
    // Both holds, on the rays and on the inputs, are undone together by ReleaseBoard, which the
    // popup was given above.
    Hub().OnBlockUnblockGameplayRays.Raise(true);
    Service<GameplayManager>()->StopGameplayInputs();
    return false;
}

bool LifeController::IsGetMoreLifesOpened() const {
    return getMorePopup->IsOpen();
}

void LifeController::ReleaseBoard() {
    Hub().OnBlockUnblockGameplayRays.Raise(false);
    Service<GameplayManager>()->ResumeGameplayInputs();
}

void LifeController::OnGetLivesCoinsTapped() {
    // Read before the spending, so that the click and a refusal report what the player had when
    // tapping; the purchase reads the balance again afterwards.
    const int coins = Coins();
    Track()->TrackOutOfLivesRefillClicked(config_.RefillCost, coins);
    if (Wallet()->TrySpend(Currency::Coins, config_.RefillCost, WalletUpdateReason::refill_lives)) {
        Track()->TrackOutOfLivesRefillPurchased(config_.RefillCost, Coins());
        Refill();
        getMorePopup->Hide();
        // Shown with the coin flight, from the effect's own place, slowed a little and without its sparkle.
        const auto flight = Service<ICoinFlight>();
        flight->ShowCoins(MaxLives(), flight->Origin(), feelIncrease, kRefillFlightSpeed, false);
    } else {
        Track()->TrackOutOfLivesRefillCannotAfford(config_.RefillCost, coins);
        getMorePopup->Hide();
        Hub().OnOpenShop.Raise(true);
    }
}

void LifeController::Refill() {
    Wallet()->Earn(Currency::Lives, MaxLives(), WalletUpdateReason::refill_lives);
    RenderLives();
    RenderTimer(false);
}

void LifeController::OnGetLivesAdTapped() {
    Track()->TrackOutOfLivesWatchAdsClicked(config_.RefillCost, Coins());
    // A ticket takes the place of the ad: if one can be spent, the life comes at once and no ad is
    // requested.
    if (Wallet()->TrySpend(Currency::Tickets, 1, WalletUpdateReason::out_of_lives_get_life)) {
        AddLife();
        return;
    }
    // The ad may end long after this method has returned, so its callbacks hold their own Refs to
    // this object and to the popup.
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    // A failed or skipped ad leaves the popup up, and its button ready for another try.
    Service<IAdsAPI>()->WatchRewardedAds(
        level, RewardedVideoSource::heart, [self = Ref<LifeController>(this)] { self->AddLife(); },
        [popup = getMorePopup] { popup->buttonAd->EnableButton(); });
}

// The life is in the wallet before the flight begins. Only the number on view waits for the
// flight's callback, which reads the balance at that moment.
void LifeController::AddLife() {
    Wallet()->Earn(Currency::Lives, 1, WalletUpdateReason::add_life_with_ads);
    getMorePopup->Hide();
    const auto flight = Service<ICoinFlight>();
    flight->ShowCoins(
        1, flight->Origin(),
        [self = Ref<LifeController>(this)] {
            self->view->Render(self->Lives());
            self->Play(self->feelIncrease);
        },
        kAddLifeFlightSpeed, false);
    RenderTimer(false);
}

void LifeController::CloseGetMoreLifes() {
    getMorePopup->Hide();
}

// After a loss.

void LifeController::FailCurrentBaseLevelOutOfSlots(int /*level*/, Action onKeepPlaying,
                                                    std::function<void(bool)> onFailed) {
    Fail(failedPopupOutOfSlots, LevelFailReason::out_of_slots, std::move(onKeepPlaying), std::move(onFailed));
    const bool canAddSlots = Service<GameplayManager>()->CanActivateExtraSlots();
    // With no slot to add and two lives or more there is nothing to decide, so the life is lost
    // without the popup. With 3 lives that happens straight away; with 1 the popup comes first,
    // told that slots cannot be added.
    if (canAddSlots || Lives() < 2) {
        const int price = GetCostByFailCount(config_.KeepPlayingCost);
        lifeFailedPopup_->Render(
            price, [this, price] { OnFailKeepPlayingTapped(price, LevelFailReason::out_of_slots); },
            [this] { OnFailLoseLiveTapped(); }, canAddSlots);
    } else {
        OnFailLoseLiveTapped();
    }
    Hub().OnBlockUnblockGameplayRays.Raise(true);
    Service<GameplayManager>()->StopGameplayInputs();
    RenderLives();
}

void LifeController::FailCurrentBaseLevelOutOfTime(int /*level*/, int cost, int extraTime, Action onKeepPlaying,
                                                   std::function<void(bool)> onFailed) {
    Fail(failedPopupOutOfTime, LevelFailReason::out_of_time, std::move(onKeepPlaying), std::move(onFailed));
    failedPopupOutOfTime->SetExtraTime(extraTime);
    // Worked out once and captured by the button, so that the price charged is the one shown.
    const int price = GetCostByFailCount(cost);
    lifeFailedPopup_->Render(
        price, [this, price] { OnFailKeepPlayingTapped(price, LevelFailReason::out_of_time); },
        [this] { OnFailLoseLiveTapped(); }, true);
    Hub().OnBlockUnblockGameplayRays.Raise(true);
    Service<GameplayManager>()->StopGameplayInputs();
    RenderLives();
}

// Opens both kinds of loss and has to run before they use lifeFailedPopup_, which it points at the
// popup for this reason. The level's clock is ended before its time is read for tracking. The two
// callbacks wait here for the player's choice.
void LifeController::Fail(Ref<LifeFailedPopupView> popup, LevelFailReason reason, Action onKeepPlaying,
                          std::function<void(bool)> onFailed) {
    lifeFailedPopup_ = std::move(popup);
    const Ref<ILevelTimeTrackingControl> clock = Service<ILevelTimeTrackingControl>();
    clock->EndLevel(false);
    Track()->TrackLevelFailed(reason, clock->CurrentLevelTime());
    onKeepPlaying_ = std::move(onKeepPlaying);
    onFail_ = std::move(onFailed);
}

// Each entry is the price at one fail count, and the last serves every higher count: with 100, 200
// and 300, a count of 0 costs 100, 1 costs 200 and 5 costs 300. An inactive record or an empty
// list leaves the caller's cost; the empty list must be caught before the clamp, whose upper bound
// would be -1.
int LifeController::GetCostByFailCount(int cost) const {
    if (!levelFailedCostByFailConfig_->IsActive) return cost;
    const std::vector<int> costs = RemoteValues::GetIntSplit(levelFailedCostByFailConfig_->CostByFailCount);
    if (costs.empty()) return cost;
    const int index = std::clamp(Service<ILevelBasedGameplayAPI>()->LevelFailCount(), 0, int(costs.size()) - 1);
    return costs.at(size_t(index));
}

void LifeController::OnFailKeepPlayingTapped(int cost, LevelFailReason reason) {
    const int coins = Coins();
    Track()->TrackFailKeepPlayingClicked(Lives(), coins, reason);
    // A refused payment changes nothing but the tracking: the popup stays up with both callbacks
    // in place, and the player can still give up.
    if (!Wallet()->TrySpend(Currency::Coins, cost, WalletUpdateReason::failed_keep_playing)) {
        Track()->TrackFailKeepPlayingCannotAfford(Lives(), coins, reason);
        return;
    }
    const Ref<ILevelBasedGameplayAPI> progression = Service<ILevelBasedGameplayAPI>();
    const std::map<int, int>& seen = LevelBasedGameplayAPI::LevelSeenDict();
    const auto seenCount = seen.find(progression->CurrentLevelID());
    Track()->TrackExtraTimePurchased(ToString(progression->GetLevelDifficulty(progression->CurrentLevel())), reason,
                                     progression->LevelFailCount(), progression->GetCurrentLevelTotalFailedCount(), 0,
                                     progression->LevelSolvedPercentage(),
                                     seenCount == seen.end() ? 0 : seenCount->second);
    Track()->TrackCoinChange("keep_playing", coins, Coins());

    // The board is released before the callback, so the inputs are back when it runs, and
    // OnKeptPlaying is raised last, when the callback has done its part.
    lifeFailedPopup_->Hide();
    Hub().OnBlockUnblockGameplayRays.Raise(false);
    Service<GameplayManager>()->ResumeGameplayInputs();
    Call(onKeepPlaying_);
    Hub().OnKeptPlaying.Raise();
}

void LifeController::OnFailLoseLiveTapped() {
    // Spent before the tracking below, which therefore reports the lives left after the loss.
    DecreaseHealth(true);

    const Ref<ILevelBasedGameplayAPI> progression = Service<ILevelBasedGameplayAPI>();
    Track()->TrackFailGiveUp(progression->GetCurrentLevelType(), std::to_string(Lives()),
                             ToString(progression->GetLevelDifficulty(progression->CurrentLevel())),
                             progression->LevelPassengerMovedCount(), progression->GetCurrentLevelTotalFailedCount(), 0,
                             progression->CurrentLevelID(), levelTimer_, progression->LevelSolvedPercentage());
    // The popup goes, but the board stays held until FinishFail releases it.
    lifeFailedPopup_->Hide();
    Service<IAdsAPI>()->TryShowingInterstitialAds(progression->CurrentLevel(), InterstitialRequestSource::level_fail);

    ShowAfterLevelEnd([self = Ref<LifeController>(this)] { self->CompleteGiveUp(); });
}

void LifeController::CompleteGiveUp() {
    // A player who can play again chooses between an immediate restart and none; without a life
    // the loss is finished as if no restart had been chosen.
    if (Lives() > 0 || IsUnlimited()) {
        retryPopup->Render([this] { FinishFail(false); }, [this] { FinishFail(true); });
    } else {
        FinishFail(false);
    }
    // Neither this nor the record waits for a choice in the retry popup. Without lives, the loss
    // has already been finished by now.
    OnGiveUpCompleted.Raise();
    RecordGiveUp();
}

void LifeController::FinishFail(bool immediateRestart) {
    retryPopup->Hide();
    Hub().OnBlockUnblockGameplayRays.Raise(false);
    Service<GameplayManager>()->ResumeGameplayInputs();
    // Taken out of onFail_ before it is called, so that it is handed over once, and a new callback
    // that Fail stores during the call is not wiped.
    Call(std::exchange(onFail_, nullptr), immediateRestart);
}

// The reminder.

void LifeController::SendFullHealthNotification() {
    const Ref<LocalNotificationSystem> notifications = Service<LocalNotificationSystem>();
    if (!notifications->LocalNotificationsEnabled()) return;
    // Measured against the normal maximum even for premium owners: at or above it, or with
    // unlimited lives, there is nothing to remind of and what was scheduled is cancelled.
    if (IsUnlimited() || Lives() >= config_.MaxLives) {
        notifications->CancelAllNotifications();
        return;
    }
    const auto record = RemoteValues::FullHealthLocalNotificationConfig();
    notifications->SendNotification(GetTimeRemainingForFull(), record->Title, record->Text);
}

float LifeController::GetTimeRemainingForFull() const {
    // The running countdown covers one missing life and whole cooldowns the others. With 2 of 5
    // lives, a cooldown of 1800 seconds and 600 left on it, that is 2 * 1800 + 600 = 4200 seconds.
    // The floor of one second keeps the delay positive when the sum is zero or below.
    const double seconds =
        double(MaxLives() - Lives() - 1) * config_.LifeCooldown + timer->RemainingTime().TotalSeconds();
    return float(std::max(1.0, seconds));
}

}  // namespace game
