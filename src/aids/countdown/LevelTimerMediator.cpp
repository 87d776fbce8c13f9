/*
 * Decides whether a level is timed, and runs its countdown from the first move to time up.
 * TrySetTimer or TrySetStageTimer stores the duration and arms the level; the clock is then shown
 * full, and the first passenger move starts the routine that ticks it down. Settings, shops and
 * offers pause that routine without ending it, while the end of the level stops it. After a
 * continue, AddExtraTime waits for a move in the same way.
 */
#include "aids/countdown/LevelTimerMediator.h"

#include "aids/countdown/LevelTimerView.h"
#include "board/gameplay/GameplayManager.h"
#include "board/input/PlayerInputDetector.h"
#include "board/passengers/IPassengerBehaviour.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

// A floor under the remote level: even if the settings say 1, level 1 has no timer.
constexpr int kFirstTimedLevel = 2;

Ref<ILevelBasedGameplayAPI> Progression() {
    return Service<ILevelBasedGameplayAPI>();
}

bool IsDifficultyEnabled(const TimerLevelsConfig& config, LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Easy:
        // Timer levels share the easy switch, so turning easy levels off removes their countdown
        // too.
        case LevelDifficulty::TimerLevel: return config.IsEasyEnabled;
        case LevelDifficulty::Medium: return config.IsMediumEnabled;
        case LevelDifficulty::Hard: return config.IsHardEnabled;
        case LevelDifficulty::VeryHard: return config.IsVeryHardEnabled;
        case LevelDifficulty::StageLevel: return config.IsStageLevelEnabled;
    }
    return true;
}

}  // namespace

void LevelTimerMediator::OnCreate() {
    ServiceLocator::Add<LevelTimerMediator>(this);
    ServiceLocator::Add<ILevelCountdown>(this);
    Hub().OnUpdatePlayerInput.Add(this, [this](bool value) { SetInput(value); });
}

void LevelTimerMediator::Start() {
    configOverride_ = *TimerOverridesConfig::Remote();
    Hub().OnLevelFinished.Add(this, [this](bool) {
        // Whichever way the level ended, nothing may tick behind the screens that follow.
        Hub().OnTickMovePassenger.RemoveAll(this);
        StopCountdown();
        // hasCountdown_ stays true after the stop, which is what lets a revive lift the pause and
        // give input back.
        if (hasCountdown_) Pause(true);
        if (isHUD_) ShowHUD(false);
        isHUD_ = false;
    });
    const auto resume = [this] {
        if (!hasCountdown_) return;
        Pause(false);
        SetInput(true);
    };
    Hub().OnRevive.Add(this, resume);
    Hub().OnReviveWithSlots.Add(this, resume);
    // An armed level shows its clock at one of two moments: an announced one when its animation
    // starts, any other when the level starts. The isAnnounced_ tests keep the two handlers from
    // both doing it.
    Hub().OnTimerLevelAnimationStarted.Add(this, [this] {
        if (isHUD_ && isAnnounced_) ShowArmed();
    });
    Service<GameplayManager>()->OnStartLevel.Add(this, [this](int) {
        if (!isHUD_ || isAnnounced_) return;
        ShowArmed();
        // Gives back the input that Arm took away.
        SetInput(true);
    });
}

void LevelTimerMediator::SetCovered(Cover cover, bool covers) {
    switch (cover) {
        case Cover::Settings: return Pause(covers);
        // Shops are tracked one by one, because one can lie over the other.
        case Cover::CompactShop: return CoverByShop(Shop::Compact, covers);
        case Cover::FullShop: return CoverByShop(Shop::Full, covers);
        case Cover::VIPOffer:
            if (!hasCountdown_) return;
            Pause(covers);
            // A countdown left from an earlier level stays out of sight.
            if (covers || isHUD_) ShowHUD(!covers);
            return;
    }
}

int LevelTimerMediator::Cost() const {
    return RemoteValues::TimerConfig()->Cost;
}

int LevelTimerMediator::ExtraTime() const {
    return RemoteValues::TimerConfig()->ExtraTime;
}

bool LevelTimerMediator::IsTimerEnabled() const {
    return RemoteValues::TimerConfig()->IsEnabled;
}

// The first entry for the level wins if several share its ID.
std::optional<LevelTimerMediator::TimerOverride> LevelTimerMediator::GetTimerOverride(int levelId) const {
    const auto found = std::ranges::find(configOverride_.TimerOverrides, levelId, &TimerOverride::LevelID);
    if (found == configOverride_.TimerOverrides.end()) return std::nullopt;
    return *found;
}

void LevelTimerMediator::TrySetTimer(int levelIndex, int levelId, int duration, Action onTimeIsUp) {
    const std::optional<TimerOverride> timerOverride = GetTimerOverride(levelId);
    // An override replaces the level's own duration even when it is 0, and Arm treats 0 as
    // untimed. A level of 90 seconds with an override of 0 therefore gets no clock.
    duration_ = timerOverride ? timerOverride->Duration : duration;
    Arm(levelIndex, std::move(onTimeIsUp));
}

void LevelTimerMediator::TrySetStageTimer(int levelIndex, int duration, Action onTimeIsUp) {
    duration_ = duration;
    Arm(levelIndex, std::move(onTimeIsUp));
}

// Every condition must hold for the level to be timed. isHUD_ is cleared first, so an untimed
// level leaves it false and the start handlers do nothing.
void LevelTimerMediator::Arm(int levelIndex, Action onTimeIsUp) {
    isHUD_ = false;
    shopsOver_.clear();
    const auto config = RemoteValues::TimerConfig();
    const int level = Progression()->CurrentLevel();
    const bool isArmed = config->IsEnabled && duration_ != 0 && level >= config->Level && level >= kFirstTimedLevel &&
                         IsDifficultyEnabled(*config, Progression()->GetLevelDifficulty(levelIndex));
    if (!isArmed) return ShowHUD(false);

    onTimeIsUp_ = std::move(onTimeIsUp);
    countdown_.Stop();
    isHUD_ = true;
    isAnnounced_ = IsAnnounced(levelIndex);
    // Input stays shut until the clock has been presented, so no move can come before the listener
    // that starts the countdown.
    SetInput(false);
}

bool LevelTimerMediator::IsAnnounced(int levelIndex) const {
    switch (Progression()->GetLevelDifficulty(levelIndex)) {
        case LevelDifficulty::TimerLevel: return true;
        case LevelDifficulty::Hard:
        case LevelDifficulty::VeryHard:
        // These difficulties are announced only when the level has a duration of its own.
        case LevelDifficulty::StageLevel: return Progression()->GetDurationByLevel() > 0;
        default: return false;
    }
}

void LevelTimerMediator::ShowArmed() {
    ShowHUD(true);
    view->ResetEffects();
    view->RenderRemainingSeconds(duration_, duration_, false, false);
    // Removing before adding leaves a single listener, even if the clock is shown twice; the same
    // goes for AddExtraTime.
    Hub().OnTickMovePassenger.RemoveAll(this);
    Hub().OnTickMovePassenger.Add(this, &LevelTimerMediator::OnFirstMove);
}

void LevelTimerMediator::OnFirstMove(bool /*isUndo*/, PassengerMoveReason /*reason*/) {
    // Later moves must not restart the countdown, so the listener goes at the first one.
    Hub().OnTickMovePassenger.RemoveAll(this);
    StartCountdown(duration_);
}

void LevelTimerMediator::AddExtraTime() {
    const int extraTime = ExtraTime();
    view->ResetEffects();
    // Shows the extra time as a full clock, but nothing ticks until the player moves.
    view->RenderRemainingSeconds(extraTime, extraTime, false, false);
    Hub().OnTickMovePassenger.RemoveAll(this);
    Hub().OnTickMovePassenger.Add(this, &LevelTimerMediator::OnMoveAfterContinue);
}

void LevelTimerMediator::OnMoveAfterContinue(bool /*isUndo*/, PassengerMoveReason /*reason*/) {
    Hub().OnTickMovePassenger.RemoveAll(this);
    StartCountdown(ExtraTime());
    SetInput(true);
}

void LevelTimerMediator::StartCountdown(int duration) {
    // Ends the previous routine, as two at once would both lower remainingDuration_.
    countdown_.Stop();
    hasCountdown_ = true;
    countdown_ = StartRoutine(Countdown(duration));
}

// Ticks once a second and reports each value. From 3 it raises 3, then 2, 1 and 0 after each
// unpaused second, and then calls onTimeIsUp_. A duration of 0 or less ends at once, without
// waiting.
Routine LevelTimerMediator::Countdown(int duration) {
    Pause(false);
    remainingDuration_ = duration;
    Hub().OnLevelTimerChanged.Raise(duration);
    view->RenderRemainingSeconds(duration, duration, false, true);
    while (true) {
        if (remainingDuration_ <= 0) {
            SetInput(false);
            Call(onTimeIsUp_);
            co_return;
        }
        co_await Seconds(1);
        // The pause is read after the wait, so a second that ends paused is not counted, and a
        // pause that opens and closes within one second costs no time.
        if (IsPaused()) continue;
        --remainingDuration_;
        Hub().OnLevelTimerChanged.Raise(remainingDuration_);
        view->RenderRemainingSeconds(remainingDuration_, duration, true, true);
    }
}

void LevelTimerMediator::StopCountdown() {
    countdown_.Stop();
}

void LevelTimerMediator::ApplyExtraTimePowerUp(int extraTime) {
    if (!hasCountdown_) return;
    // The routine reads this field on every pass, so added seconds count without a restart: 12
    // left plus 10 gives 22.
    remainingDuration_ += extraTime;
    view->RenderRemainingSeconds(remainingDuration_, duration_, false, false);
    view->PlayExtraTimeEffect();
}

void LevelTimerMediator::Pause(bool paused) {
    isPaused_ = paused;
    // Raises the resulting state rather than the argument, since an open shop can also hold the
    // countdown.
    Hub().OnTimerPaused.Raise(IsPaused());
}

void LevelTimerMediator::CoverByShop(Shop shop, bool covers) {
    const bool wasPaused = IsPaused();
    covers ? void(shopsOver_.insert(shop)) : void(shopsOver_.erase(shop));
    // Told only when the state really changes. With both shops open, closing one leaves the other
    // in the set, so listeners hear nothing until the second closes.
    if (IsPaused() != wasPaused) Hub().OnTimerPaused.Raise(IsPaused());
}

void LevelTimerMediator::ShowHUD(bool shown) {
    const Ref<IHUDSelectorAPI> hud = Service<IHUDSelectorAPI>();
    shown ? hud->ShowHUD(HUDElement::LevelTimer) : hud->HideHUD(HUDElement::LevelTimer);
}

void LevelTimerMediator::SetInput(bool on) {
    Service<PlayerInputDetector>()->SetIsInteractable(on);
}

std::shared_ptr<LevelTimerMediator::TimerOverridesConfig> LevelTimerMediator::TimerOverridesConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<TimerOverridesConfig>("TIMER_LEVELS_OVERRIDE_3.8.1");
}

}  // namespace game
