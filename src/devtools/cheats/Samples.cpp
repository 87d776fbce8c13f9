/*
 * Shows the calls that the progression, wallet and timer services expect, and in what order.
 * SampleMain runs in a loop: Initialize comes once, StartLevel opens a level, and completing or
 * failing it leads back to StartLevel through a callback.
 */
#include "devtools/cheats/Samples.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/PersistentTimerController.h"
#include "core/util/GameExtensions.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

void SampleMain::Start() {
    Service<ILevelBasedGameplayAPI>()->Initialize("PROGRESSION_v1.0");
    StartLevel();
}

void SampleMain::StartLevel() {
    const auto progression = Service<ILevelBasedGameplayAPI>();
    progression->StartBaseLevel();
    // Read after StartBaseLevel, so that it describes the level just started. An empty list of
    // stages draws nothing; otherwise the first stage is drawn.
    const LevelStages stages = progression->CurrentBaseLevelConfig();
    if (!stages.empty()) RenderLevel(stages.front());
}

void SampleMain::TheFunctionYouCallWhenYouCompleteBaseLevel() {
    const auto progression = Service<ILevelBasedGameplayAPI>();
    progression->CompleteCurrentBaseLevel();
    // The next level starts from the callback and not on the line after, so it waits until the
    // service reports back.
    progression->CloseBaseLevel([self = Ref<SampleMain>(this)] { self->StartLevel(); });
}

void SampleMain::TheFunctionYouCallWhenYouFailBaseLevel() {
    // Two ways on from a failure: the first callback carries on with the same level, the second
    // starts one through StartLevel.
    Service<ILevelBasedGameplayAPI>()->FailCurrentBaseLevel(
        true, [self = Ref<SampleMain>(this)] { self->ReviveAndContinuePlaying(); },
        [self = Ref<SampleMain>(this)] { self->StartLevel(); });
}

void WalletTester::HandleEarnTapped() {
    Service<IWalletAPI>()->Earn(Currency::Coins, EarnAmount, WalletUpdateReason::undefined, true);
}

void WalletTester::HandleSpendTapped() {
    Service<IWalletAPI>()->Spend(Currency::Coins, SpendAmount, WalletUpdateReason::undefined);
}

void TimerSample::ResetTimer() {
    timerController->SetTimer([self = Ref<TimerSample>(this)](int periods) { self->HandleTimerReached(periods); }, -1,
                              true);
}

void TimerSample::StartTimer() {
    timerController->ContinueTimer([self = Ref<TimerSample>(this)](int periods) { self->HandleTimerReached(periods); },
                                   true);
}

void TimerSample::HandleTimerReached(int /*periods*/) {
    Log::Info("TIMER COMPLETED");
}

void DemoExtensionsManager::Start() {
    Log::Info("OLD VALUE: {} - NEW VALUE: {}", 0.3f, GameExtensions::Remap(0.3f, 0, 1, 20, 30));
}

}  // namespace game
