#include "flow/launchpad/LaunchpadSteps.h"

#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/log/TamsikLogger.h"
#include "core/registry/ServiceLocator.h"
#include "flow/headsup/HeadsUpPanelController.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/prompts/RateUsDisplayer.h"

namespace game {

namespace {

constexpr float kPlayFallbackSeconds = 8;

struct Steps {
    std::vector<LaunchpadStep> list;
};

template <class Stage>
void Trace(const Stage& stage) {
    TamsikLogger::SpecialLog(fmt::format("launchpad {}", stage), LogEnvironment::Production);
}

Routine WaitForHomeScreen() {
    co_await Service<NavbarMediator>()->WaitForMainScreen();
}

/// A turn of the chain: its number, the turns that lead up to it, the turn itself, found at the moment it comes so
/// that a missing step fails its turn only, and whether the chain waits for the home screen after it.
struct Turn {
    int number = 0;
    std::vector<std::function<Routine()>> lead;
    std::function<Routine()> run;
    bool mayLeaveHome = false;
};

/// The features' steps, the home screen's own and the live events' turns, in the order of their numbers; the events'
/// turns numbered 0 come first.
std::vector<Turn> Turns() {
    std::vector<Turn> turns;
    // After every turn of its number, so that turns of one number keep the order in which they were added.
    const auto add = [&turns](Turn turn) {
        const auto place = std::ranges::upper_bound(turns, turn.number, {}, &Turn::number);
        turns.insert(place, std::move(turn));
    };
    for (const LaunchpadStep& step : LaunchpadSteps()) add({step.order, step.lead, step.turn});
    add({launchpad_order::kHeadsUp, {}, TurnOf<HeadsUpPanelController>});
    add({launchpad_order::kRating, {}, TurnOf<RateUsDisplayer>});
    for (const LiveEventModule& module : LiveEventModules()) {
        if (module.turn) add({module.launchpadOrder, {}, module.turn, module.turnMayLeaveHome});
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

void RegisterLaunchpadStep(LaunchpadStep step) {
    PerGame<Steps>().list.push_back(std::move(step));
}

const std::vector<LaunchpadStep>& LaunchpadSteps() {
    return PerGame<Steps>().list;
}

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

Routine LaunchpadMediator::WaitForLaunchpadSteps() {
    Hub().OnAllLaunchpadStepsStarted.Raise();
    SetPlayButtonSafeEnable();
    // The events settle a level that the last session left unfinished before any of them takes its turn.
    co_await Until([this] { return settlingHolds_ == 0; });
    const std::vector<Turn> turns = Turns();
    // A turn numbered 0, such as a screen of the event's own that a new edition opens, holds the home screen first.
    for (const Turn& turn : turns) {
        if (turn.number > 0) continue;
        for (const auto& lead : turn.lead) co_await TakeTurn(lead);
        co_await TakeTurn(turn.run);
    }

    int last = 0;
    for (const Turn& turn : turns) {
        if (turn.number <= 0) continue;
        for (const auto& lead : turn.lead) co_await TakeTurn(lead);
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
