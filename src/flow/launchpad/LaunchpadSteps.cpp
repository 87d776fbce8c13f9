#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/battle_pass/BattlePassWrapper.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "events/task_event/TaskEventManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "events/world_streak/WinStreakController.h"
#include "flow/headsup/HeadsUpPanelController.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/prompts/RateUsDisplayer.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/offers/LadderOfferManager.h"
#include "social/endgame/EndGameLeaderboardController.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/profile/ProfileEditPanelController.h"
#include "social/shark_chase/SharkChaseManager.h"

namespace game {

namespace {

constexpr float kPlayFallbackSeconds = 8;
constexpr int kLadderPanelSettleFrames = 3;

template <class Stage>
void Trace(const Stage& stage) {
    Log::Info("<color=lime>launchpad {}</color>", stage);
}

Routine WaitForHomeScreen() {
    co_await Until([] { return Service<NavbarMediator>()->OnMainScreen(); });
}

/// The turn of the step registered as `Step`. Found at the moment its turn comes, so that a missing one fails its
/// turn only.
template <class Step>
Routine TurnOf() {
    return Service<Step>()->WaitForCompleted();
}

/// Runs one turn. A turn that throws, or whose service is missing, is logged and counted as any failed step is, and
/// the chain goes on with the next: one feature in trouble must not keep the home screen from coming to rest.
Routine TakeTurn(std::function<Routine()> turn) {
    try {
        co_await turn();
    } catch (const std::exception& error) {
        ReportFailedStep(error);
    }
}

}  // namespace

std::shared_ptr<void> LaunchpadMediator::HoldSteps() {
    ++settlingHolds_;
    const Ref<LaunchpadMediator> self = this;
    return std::shared_ptr<void>(nullptr, [self](void*) {
        if (self) --self->settlingHolds_;
    });
}

void LaunchpadMediator::RestartLaunchpadSteps() {
    launchpadStepsRoutine_.Stop();
    launchpadStepsRoutine_ = StartRoutine(WaitForLaunchpadSteps());
}

template <class Step>
Routine LaunchpadMediator::RunStep(int number) {
    Trace(number);
    SetPlayButtonSafeEnable();
    co_await TakeTurn(TurnOf<Step>);
}

Routine LaunchpadMediator::WaitForLadderOffer() {
    const auto ladder = Service<LadderOfferManager>();
    co_await Until([ladder] { return ladder->IsInitialized(); });
    if (ladder->HasActivePanel()) {
        for (int frame = 0; frame < kLadderPanelSettleFrames; ++frame) co_await EndOfFrame();
    }
    isLadderWheelActive_ = ladder->IsActivePanelWheel();
}

Routine LaunchpadMediator::WaitForLaunchpadSteps() {
    Hub().OnAllLaunchpadStepsStarted.Raise();
    SetPlayButtonSafeEnable();
    // The events settle a level that the last session left unfinished before any of them takes its turn.
    co_await Until([this] { return settlingHolds_ == 0; });
    // The world streak's own screen, when a new edition or a reached chest opens it, holds the home screen first.
    co_await TakeTurn(TurnOf<WinStreakController>);

    isLadderWheelActive_ = false;
    co_await TakeTurn([this] { return WaitForLadderOffer(); });
    if (isLadderWheelActive_) {
        co_await TakeTurn(TurnOf<IAPOfferManager>);
        co_await RunStep<LadderOfferManager>(1);
    } else {
        co_await TakeTurn(TurnOf<LadderOfferManager>);
        co_await RunStep<IAPOfferManager>(1);
    }

    co_await RunStep<WinStreakManager>(2);
    // The win streak may have opened its own section.
    co_await TakeTurn(WaitForHomeScreen);
    co_await RunStep<BattlePassWrapper>(3);
    co_await RunStep<SharkChaseManager>(4);
    co_await RunStep<WonderWheelManager>(5);
    co_await RunStep<EndGameLeaderboardController>(6);
    co_await RunStep<DynamicQuestManager>(7);
    co_await RunStep<LuckySlotManager>(8);
    co_await RunStep<TaskEventManager>(9);
    co_await RunStep<ProfileEditPanelController>(10);
    co_await RunStep<LeaderboardMediator>(11);
    co_await RunStep<HeadsUpPanelController>(12);
    // Last, over a home screen that nothing else covers.
    co_await RunStep<RateUsDisplayer>(13);

    Trace(14);
    enablePlayButtonRun_.Abort();
    EnablePlayButton();
    Hub().OnAllLaunchpadStepsCompleted.Raise();
    Trace("steps completed");
}

void LaunchpadMediator::SetPlayButtonSafeEnable() {
    enablePlayButtonRun_.Abort();
    isLaunchpadStepsFinished_ = false;
    playButton->ShowReady(false);
    enablePlayButtonRun_ = Run::After(kPlayFallbackSeconds, [this] { EnablePlayButton(); });
}

void LaunchpadMediator::EnablePlayButton() {
    isLaunchpadStepsFinished_ = true;
    playButton->ShowReady(true);
    RenderPlayButton();
    playButton->EnableButton();
}

void LaunchpadMediator::OnNavBarHomeButtonClicked() {
    enablePlayButtonRun_.Abort();
    EnablePlayButton();
}

void LaunchpadMediator::RegisterOnLaunchpadCompleted() {
    Hub().OnAllLaunchpadStepsCompleted.Add(this, &LaunchpadMediator::OnAllLaunchpadStepsCompleted);
}

void LaunchpadMediator::OnAllLaunchpadStepsCompleted() {
    Service<ITrackAPI>()->TrackMainMenuLanded();
    Hub().OnAllLaunchpadStepsCompleted.Remove(this, &LaunchpadMediator::OnAllLaunchpadStepsCompleted);
}

}  // namespace game
