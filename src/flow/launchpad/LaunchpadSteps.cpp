#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/registry/ServiceLocator.h"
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

/// A turn of the chain: its number, the turn itself, found at the moment it comes so that a missing step fails its
/// turn only, and whether the chain waits for the home screen after it.
struct Turn {
    int number = 0;
    std::function<Routine()> run;
    bool mayLeaveHome = false;
};

/// The live events' turns and the home screen's own after the offers, in the order of their numbers; the events'
/// turns numbered 0 come first.
std::vector<Turn> Turns() {
    std::vector<Turn> turns = {{6, TurnOf<EndGameLeaderboardController>},
                               {10, TurnOf<ProfileEditPanelController>},
                               {11, TurnOf<LeaderboardMediator>},
                               {12, TurnOf<HeadsUpPanelController>},
                               // Last, over a home screen that nothing else covers.
                               {13, TurnOf<RateUsDisplayer>}};
    for (const LiveEventModule& module : LiveEventModules()) {
        if (!module.turn) continue;
        // After every turn of its number, so that turns of one number keep the order of registration.
        const auto place = std::ranges::upper_bound(turns, module.launchpadOrder, {}, &Turn::number);
        turns.insert(place, {module.launchpadOrder, module.turn, module.turnMayLeaveHome});
    }
    return turns;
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

Routine LaunchpadMediator::RunStep(int number, std::function<Routine()> turn) {
    Trace(number);
    SetPlayButtonSafeEnable();
    co_await TakeTurn(std::move(turn));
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
    const std::vector<Turn> turns = Turns();
    // A turn numbered 0, such as a screen of the event's own that a new edition opens, holds the home screen first.
    for (const Turn& turn : turns) {
        if (turn.number <= 0) co_await TakeTurn(turn.run);
    }

    isLadderWheelActive_ = false;
    co_await TakeTurn([this] { return WaitForLadderOffer(); });
    if (isLadderWheelActive_) {
        co_await TakeTurn(TurnOf<IAPOfferManager>);
        co_await RunStep(1, TurnOf<LadderOfferManager>);
    } else {
        co_await TakeTurn(TurnOf<LadderOfferManager>);
        co_await RunStep(1, TurnOf<IAPOfferManager>);
    }

    int last = 1;
    for (const Turn& turn : turns) {
        if (turn.number <= 0) continue;
        co_await RunStep(turn.number, turn.run);
        last = turn.number;
        // The turn may have opened its own section.
        if (turn.mayLeaveHome) co_await TakeTurn(WaitForHomeScreen);
    }

    Trace(last + 1);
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
