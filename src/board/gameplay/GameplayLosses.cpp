// The four ways to lose a level (a full bench, the countdown, a bomb, quitting) and the ways to carry on.

#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/GiveUp.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/gameplay/IFirstLevelTutorial.h"
#include "board/gameplay/ILevelCountdown.h"
#include "board/gameplay/ILossScreens.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/input/PlayerInputDetector.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/ads/IAdsAPI.h"
#include "core/analytics/ILevelTimeTrackingControl.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "mechanics/bomb/PassengerBomb.h"

namespace game {
namespace {

constexpr float kFullBenchDecisionSeconds = 0.75f;
constexpr float kTimeUpGraceSeconds = 1;
constexpr float kTimeUpPollSeconds = 0.1f;
constexpr float kBombPopupSeconds = 1;
constexpr int kDefaultBombUndoPrice = 90;
constexpr int kFreeUndoSteps = 3;

const std::vector kLevelButtons{HUDElement::GameplaySettings, HUDElement::ExitGameplay};
const std::vector kBalances{HUDElement::Coins, HUDElement::Lives};

Ref<IHUDSelectorAPI> Hud() {
    return Service<IHUDSelectorAPI>();
}

Ref<ITrackAPI> Track() {
    return Service<ITrackAPI>();
}

int Balance(Currency currency) {
    return Service<IWalletAPI>()->GetBalance(currency);
}

void PauseCountdown(bool paused) {
    Service<ILevelCountdown>()->SetIsPaused(paused);
    Hub().OnTimerPaused.Raise(paused);
}

void ShowContinueHud() {
    Service<IHapticAPI>()->PlayMedium();
    Hud()->HideHUD(kLevelButtons);
    Hud()->ShowHUD(kBalances);
}

void HideContinueHud() {
    Hud()->ShowHUD(kLevelButtons);
    Hud()->HideHUD(kBalances);
}

void HideBombHud() {
    Hud()->ShowGameplayHUDs();
    Hud()->HideHUD(kBalances);
}

void ReportFailure(LevelFailReason reason) {
    const Ref<ILevelTimeTrackingControl> clock = Service<ILevelTimeTrackingControl>();
    clock->EndLevel(false);
    Track()->TrackLevelFailed(reason, clock->CurrentLevelTime());
}

}  // namespace

void GameplayManager::HandleAllSlotsAreFull(bool delay) {
    if (state_ != State::Playing) return;
    // Behind a shut gate (the shop or an offer over the board, an undo's walk back, another decision) the bench is
    // decided once the gate opens: nothing else asks again, and a full bench would hold the level for good.
    if (levelFinished_) {
        owedBenchDecision_ = owedBenchDecision_.value_or(false) || delay;
        return;
    }
    StopGameplayInputs();
    charactersManager->SetAreCharactersPaused(true);
    Later(kFullBenchDecisionSeconds, [this, delay] { DecideFullBench(delay); });
}

void GameplayManager::DecideFullBench(bool delay) {
    if (state_ != State::Playing) return;
    const bool isRescued = !slotsManager->AreAllSlotFull() || CanAnyoneWaitingEnter(busesManager->BusInGame()) ||
                           (delay ? CanQueuedBusRescue() : !CheckThirdBusForDoubleBus());
    if (!isRescued) return FailOutOfSlots();

    ResumeGameplayInputs();
    // Boarding can break a single-use place and so start the next decision, which keeps everybody standing; after a
    // time-out none can start, and those under way walk on to the end that it waits for.
    if (!levelFinished_ || isTimeUp_) charactersManager->SetAreCharactersPaused(false);
    slotsManager->CheckSlots();
}

bool GameplayManager::CanAnyoneWaitingEnter(const std::vector<Ref<Bus>>& buses) const {
    return std::ranges::any_of(slotsManager->Slots(), [&](const Ref<SlotWaiting>& place) {
        return place->characterInTop && CanPassengerEnterBus(buses, place->characterInTop);
    });
}

bool GameplayManager::CanQueuedBusRescue() const {
    return busesManager->BusesInGameIsFull() && CanAnyoneWaitingEnter({busesManager->BusInQueue()});
}

bool GameplayManager::CheckThirdBusForDoubleBus() const {
    return !Service<IBoardBoosters>()->IsDoubleBusEnabled() || !CanQueuedBusRescue();
}

void GameplayManager::FailOutOfSlots() {
    state_ = State::Lost;
    ShowContinueHud();
    PauseCountdown(true);
    Service<ILevelLives>()->FailCurrentBaseLevelOutOfSlots(
        levelIndex_, [this] { AddSlotsAndRevive(); }, [this](bool restart) { EndFailedLevel(restart); });
}

Routine GameplayManager::WaitForTimeUp() {
    co_await Seconds(kTimeUpGraceSeconds);
    // The last moves may still win the level; a stage that they clear is followed onto the next one.
    const auto isBusy = [this] {
        const bool isMoving = charactersManager->NumberOfMovingCharacters() > 0 || busesManager->IsMoving();
        return state_ == State::BetweenStages || (isMoving && !level->IsAllCharactersInBus());
    };
    while (true) {
        while (isBusy()) co_await Seconds(kTimeUpPollSeconds);
        // Every passenger is on a bus, which has yet to leave, as after a pick: the last moves have cleared the
        // stage, which is won or followed onto the next.
        if (state_ != State::Playing || !level->IsAllCharactersInBus()) break;
        CheckWin();
        if (state_ == State::Playing) break;
    }
    if (busesManager->RemainingBuses() > 0) HandleTimeIsUp();
}

void GameplayManager::HandleTimeIsUp() {
    // A win, or another loss, that came first stands; a continue of that loss brings this one back.
    if (state_ != State::Playing) return;
    // Behind a shut gate (a full bench being decided, an undo's walk back) the loss is owed until it opens: the bench
    // may be rescued, and nothing else would ask again.
    if (levelFinished_) {
        isTimeLossOwed_ = true;
        return;
    }
    StopGameplayInputs();
    state_ = State::Lost;
    charactersManager->SetAreCharactersPaused(true);
    ShowContinueHud();
    const Ref<ILevelCountdown> countdown = Service<ILevelCountdown>();
    Service<ILevelLives>()->FailCurrentBaseLevelOutOfTime(
        levelIndex_, countdown->Cost(), countdown->ExtraTime(), [this] { AddTimeAndRevive(); },
        [this](bool restart) { EndFailedLevel(restart); });
}

bool GameplayManager::EnterLoss() {
    if (levelFinished_ || state_ != State::Playing) return false;
    StopGameplayInputs();
    state_ = State::Lost;
    return true;
}

void GameplayManager::EndFailedLevel(bool immediateRestart) {
    Hud()->HideHUD(kBalances);
    SetIsGameplayWorldActive(false);
    OnFailedLevel.Raise(immediateRestart);
}

void GameplayManager::Revive() {
    if (state_ == State::Lost) state_ = State::Playing;
    ResumeGameplayInputs();
    charactersManager->ResumeCharactersMovement();
    slotsManager->CheckSlots();
    Hub().OnRevive.Raise();
    // The countdown ran out while another loss was on offer, or behind a shut gate: its own loss follows this continue.
    isTimeLossOwed_ = false;
    if (isTimeUp_) {
        timeUpWait_.Stop();
        timeUpWait_ = Pending(StartRoutine(WaitForTimeUp()));
    }
}

void GameplayManager::AddSlotsAndRevive() {
    HideContinueHud();
    slotsManager->EnableNextTempExtraSlots();
    Hub().OnReviveWithSlots.Raise();
    Revive();
}

void GameplayManager::AddTimeAndRevive() {
    isTimeUp_ = false;
    timeUpWait_.Stop();
    HideContinueHud();
    Service<ILevelCountdown>()->AddExtraTime();
    Hub().OnReviveWithSlots.Raise();
    Revive();
}

void GameplayManager::BombPassengerExplode(Ref<PassengerBomb> bombPassenger) {
    // As the countdown's loss, a blast behind a shut gate is owed until it opens.
    if (state_ == State::Playing && levelFinished_) {
        owedBomb_ = bombPassenger;
        return;
    }
    if (EnterLoss()) Later(kBombPopupSeconds, [this, bombPassenger] { OfferBombUndo(bombPassenger); });
}

void GameplayManager::DecideOwedLosses() {
    if (state_ != State::Playing || levelFinished_) return;
    if (const Ref<PassengerBomb> bomb = std::exchange(owedBomb_, nullptr)) return BombPassengerExplode(bomb);
    if (!std::exchange(isTimeLossOwed_, false) || !isTimeUp_) return;
    // The moves that the open gate lets end may still win the level, as after the countdown's own zero.
    timeUpWait_.Stop();
    timeUpWait_ = Pending(StartRoutine(WaitForTimeUp()));
}

void GameplayManager::OfferBombUndo(Ref<PassengerBomb> bombPassenger) {
    Service<IHapticAPI>()->PlayMedium();
    ReportFailure(LevelFailReason::bomb);
    Hud()->HideGameplayHUDs();
    Hud()->ShowHUD(kBalances);
    PauseCountdown(true);

    const Ref<IConfigAPI> config = Service<IConfigAPI>();
    const int cost =
        Service<ILevelLives>()->GetCostByFailCount(config->GetInt("BOMB_UNDO_PRICE", kDefaultBombUndoPrice));
    const auto onUndo = [this, cost, bombPassenger] {
        if (HandleUndoRequest(cost, bombPassenger, false)) PauseCountdown(false);
    };
    Service<IBombLossPopup>()->Render(config->GetString("BOMB_BUTTON_TEXT", "UNDO"), cost, onUndo,
                                      [this] { GiveUpBomb(); });
}

bool GameplayManager::HandleUndoRequest(int cost, Ref<PassengerBomb> bombPassenger, bool isSecondPopup) {
    const int coins = Balance(Currency::Coins);
    if (isSecondPopup) Service<ILevelLives>()->HideEventLossViews();

    Track()->TrackBombUndoClicked(cost, coins);
    if (!Service<IWalletAPI>()->TrySpend(Currency::Coins, cost, WalletUpdateReason::bomb_undo)) {
        Track()->TrackBombUndoCannotAfford(cost, coins);
        HideBombHud();
        Hub().OnCoinsTooFew.Raise();
        return false;
    }
    Track()->TrackBombUndoPurchased(cost, Balance(Currency::Coins));
    Track()->TrackCoinChange("keep_playing", coins, Balance(Currency::Coins));

    bombPassenger->ChangeFromBombToDefaultPassenger();
    Revive();
    Service<IBombLossPopup>()->Hide();
    ResumeGameplayInputs();
    HideBombHud();

    // The move that set the bomb off may also have filled the bench.
    if (slotsManager->AreAllSlotFull()) {
        CanActivateExtraSlots() ? slotsManager->EnableNextTempExtraSlots()
                                : Service<IBoardBoosters>()->DoUndoXTimes(kFreeUndoSteps);
    }
    Hub().OnKeptPlaying.Raise();
    return true;
}

void GameplayManager::UndoBombExplodeAndContinue(Ref<PassengerBomb> bombPassenger) {
    if (HandleUndoRequest(0, bombPassenger, false)) PauseCountdown(false);
}

void GameplayManager::GiveUpBomb() {
    Service<ILevelCountdown>()->StopCountdown();
    Service<IBombLossPopup>()->Hide();
    Track()->TrackBombGiveUp(Balance(Currency::Coins));
    Service<ILevelLives>()->DecreaseHealth(true);
    Service<IAdsAPI>()->TryShowingInterstitialAds(Service<ILevelBasedGameplayAPI>()->CurrentLevel(),
                                                  InterstitialRequestSource::level_fail);

    ShowAfterLevelEnd([self = Ref<GameplayManager>(this)] { self->OfferRetryAfterBomb(); });
}

void GameplayManager::OfferRetryAfterBomb() {
    const auto end = [this](bool retry) {
        Hud()->ShowGameplayHUDs();
        Service<ILevelLives>()->HideEventLossViews();
        Service<IRetryPopup>()->Hide();
        EndFailedLevel(retry);
    };
    if (Balance(Currency::Lives) > 0 || Service<IWalletAPI>()->IsUnlimited(Currency::Lives)) {
        Service<IRetryPopup>()->Render([end] { end(false); }, [end] { end(true); });
    } else {
        end(false);
    }
    Service<ILevelLives>()->TellGiveUpCompleted();
    RecordGiveUp();
}

void GameplayManager::HandleExitButtonTapped() {
    const bool isBusy = busesManager->IsMoving() || charactersManager->NumberOfMovingCharacters() > 0;
    // Once the countdown has run out its loss comes next; a question over it would stand under that loss's offer.
    if (state_ != State::Playing || levelFinished_ || isTimeUp_ || isBusy || slotsManager->AreAllSlotFull()) return;

    PauseCountdown(true);
    Hub().OnLeaveLevelAsked.Raise();
    const int lives = Balance(Currency::Lives);
    playerInputDetector->SetInputBlockers(playerInputDetector->InputBlockers() + 1);
    Hud()->HideGameplayHUDs();
    Hud()->ShowHUD(HUDElement::Lives);

    closeLeaving_ = [this] {
        Service<IExitWarning>()->Hide();
        playerInputDetector->SetInputBlockers(playerInputDetector->InputBlockers() - 1);
    };
    const auto close = [this] {
        if (closeLeaving_) std::exchange(closeLeaving_, {})();
    };
    const auto onKeepPlaying = [this] {
        if (!closeLeaving_) return;
        StopLeaving();
        PauseCountdown(false);
    };
    // An event whose progress is at stake asks once more before the level is left.
    Service<IExitWarning>()->Show(onKeepPlaying, [this, close, onKeepPlaying, lives] {
        const auto quit = [this, close, lives] {
            close();
            // The moves that were under way, such as a pick's flight, may have cleared the stage meanwhile.
            if (state_ == State::Playing) Quit(lives);
        };
        const auto& modules = LiveEventModules();
        const auto asking = std::ranges::find_if(modules, [](const LiveEventModule& module) {
            return module.leavingQuestion && module.leavingQuestion->isDue();
        });
        if (asking == modules.end()) return quit();
        Service<IExitWarning>()->Hide();
        closeQuestion_ = asking->leavingQuestion->close;
        asking->leavingQuestion->ask(
            [this, onKeepPlaying] {
                closeQuestion_ = {};
                onKeepPlaying();
            },
            [this, quit] {
                closeQuestion_ = {};
                quit();
            });
    });
}

void GameplayManager::StopLeaving() {
    if (!closeLeaving_) return;
    std::exchange(closeLeaving_, {})();
    if (closeQuestion_) std::exchange(closeQuestion_, {})();
    Hud()->ShowGameplayHUDs();
    Hud()->HideHUD(HUDElement::Lives);
}

void GameplayManager::Quit(int livesBefore) {
    // Whatever is still under way must not decide the level behind the home screen.
    state_ = State::Lost;
    Tween::KillAll(level);

    ReportFailure(LevelFailReason::quit);
    Service<ILevelLives>()->DecreaseHealth(true);
    Service<ILevelCountdown>()->StopCountdown();
    SetIsGameplayWorldActive(false);
    Service<IFirstLevelTutorial>()->SetShown(false);

    const Ref<ILevelBasedGameplayAPI> progression = Service<ILevelBasedGameplayAPI>();
    Track()->TrackFailGiveUp(progression->GetCurrentLevelType(), std::to_string(livesBefore),
                             ToString(progression->GetLevelDifficulty(progression->CurrentLevel())),
                             progression->LevelPassengerMovedCount(), progression->GetCurrentLevelTotalFailedCount(), 0,
                             progression->CurrentLevelID(), levelTimer_, progression->LevelSolvedPercentage());
    Service<ILevelLives>()->TellGiveUpCompleted();
    RecordGiveUp();
    OnExitGameplayRequested.Raise();
}

}  // namespace game
