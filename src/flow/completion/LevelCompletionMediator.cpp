/*
 * Records a won level, pays its coins and leads the player through the popup to whatever follows.
 * StoreWin does the lasting work first: it advances the level, reports the win and grants the base
 * reward unless the coin chest is on. The popup's claims then share one Win record, whose paid
 * amount keeps a multiplied claim from paying the base twice. Both claim routes end in
 * CloseAfterDelay, which restores the HUD and calls the completion. A pending win takes the same
 * StoreWin path without a popup.
 */
#include "flow/completion/LevelCompletionMediator.h"

#include "aids/lives/LifeController.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/ILevelBasedGameplayStorageAPI.h"
#include "board/progression/LevelCompletionConfigs.h"
#include "board/progression/LevelTryAmountMarker.h"
#include "core/ads/IAdsAPI.h"
#include "core/analytics/ILevelTimeTrackingControl.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/hub/TaskProgress.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/coin_chest/CoinChestConfig.h"
#include "flow/completion/CircularBonusManager.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/launchpad/GoldenLevelMarker.h"
#include "flow/rewards/RewardGrant.h"
#include "flow/wallet/MoneyHUDMediator.h"

namespace game {

namespace {

constexpr float kCompletionDelaySeconds = 0.75f;
constexpr float kCloseDelaySeconds = 0.25f;
constexpr float kConfettiStep = 30;
constexpr LevelCompletedPopupConfig kPopupDefaults{.ShowSpinnerAfterLevel = 10, .DelayDecline = 2};

// A level's coins, doubled by the double-coins period; each claim reports its own change from the balance before the
// win, so that no grant reports one.
const GrantPlace kRegularClaim{.reason = WalletUpdateReason::level_completed_regular, .coinBonus = true};
const GrantPlace kTicketClaim{.reason = WalletUpdateReason::level_completed_claim_multiplier_with_tickets,
                              .coinBonus = true};
const GrantPlace kVideoClaim{.reason = WalletUpdateReason::level_completed_claim_multiplier_with_ads,
                             .coinBonus = true};

/// Rounded as the wallet's amounts are: to the nearest, ties to even, in single precision.
int RoundReward(float amount) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(amount));
}

/// From `min` up to, but not including, `max`; `min` when they meet.
int Draw(int min, int max) {
    return min >= max ? min : Random::Game().Range(min, max);
}

}  // namespace

void LevelCompletionMediator::OnCreate() {
    view->levelCompletedConfigs = *RemoteValues::levelCompletedConfigs();
    // StartBaseLevelCompletionFlow moves the confetti, so its original x is kept as the base for
    // every later shift.
    defaultConfettiPositionX_ = confettis->SceneObject()->LocalPosition().x;
    Hub().OnPendingWinCompleted.Add(this, &LevelCompletionMediator::StoreWinWithoutPopup);
    // The wins since the last give-up start again from nothing.
    Service<LifeController>()->OnGiveUpCompleted.Add(this,
                                                     [] { PlayerPrefsManager::SetLevelConsecutiveWinCountGiveUp(0); });
}

// Reads the stored level, so it must run before that level is advanced. The ranged rewards are
// drawn anew on each call; StoreWin therefore calls it once and keeps the result.
int LevelCompletionMediator::BaseReward() const {
    const int level = Service<ILevelBasedGameplayStorageAPI>()->Level();
    const auto config = LevelRewardsConfig::Remote();
    switch (Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(level)) {
        case LevelDifficulty::StageLevel: return Draw(config->stageLevelMinReward, config->stageLevelMaxReward);
        case LevelDifficulty::VeryHard: return Draw(config->veryHardLevelMinReward, config->veryHardLevelMaxReward);
        case LevelDifficulty::Hard: return Draw(config->hardLevelMinReward, config->hardLevelMaxReward);
        default: break;
    }
    if (config->randomRewardEnabled) return Draw(config->minValueRandom, config->maxValueRandom);
    // Level 9 gives log10(10) * 15.52 = 15.52, rounded to 16. The cap of 25 is reached at level 37
    // and holds from there on.
    if (config->newFormulaRewardEnabled) return std::min(RoundReward(std::log10(float(level + 1)) * 15.52f), 25);
    // Level 1 gives (-1 * 0.5 + 1) * 21.5 = 10.75, so 11 coins; level 100 gives 1.5 * 21.5 =
    // 32.25, so 32. The level must be above zero for the logarithm to be finite.
    return RoundReward((std::log10(float(level) * 0.1f) * 0.5f + 1) * 21.5f);
}

void LevelCompletionMediator::StartBaseLevelCompletionFlow(Action onCompleted) {
    // Shared because the delayed call and the claim callbacks outlive this method and must see the
    // same paid amount.
    auto run = std::make_shared<Win>();
    run->onCompleted = std::move(onCompleted);
    // Read ahead of StoreWin, which moves the stored level on.
    const int stages = int(Service<ILevelBasedGameplayAPI>()->CurrentBaseLevelConfig().size());
    StoreWin(*run);

    const Ref<Object> confetti = confettis->SceneObject();
    const Vec3 at = confetti->LocalPosition();
    // Measured from the remembered x, not the current one, so shifts do not add up over several
    // wins. Three stages move it by 60; one stage, or an empty list, leaves it at its base.
    confetti->SetLocalPosition(
        {defaultConfettiPositionX_ + kConfettiStep * float(std::max(stages - 1, 0)), at.y, at.z});
    confettis->Play();

    const Ref<LevelCompletionMediator> self = this;
    // The win is already stored at this point, so progress and base pay do not depend on the popup
    // appearing.
    Run::After(kCompletionDelaySeconds, [self, run] {
        if (self) self->ShowPopup(run);
    });
}

void LevelCompletionMediator::StoreWinWithoutPopup() {
    // A local record is enough, as nothing here runs after the method returns.
    Win run;
    StoreWin(run);
    ReportClaim(run, "base_regular");
    Hub().OnUpdateCoinsUI.Raise();
}

void LevelCompletionMediator::StoreWin(Win& run) {
    const auto storage = Service<ILevelBasedGameplayStorageAPI>();
    const auto levels = Service<ILevelBasedGameplayAPI>();
    // The level just won. It is kept in a local because the stored one is advanced below, while
    // the record, the difficulty and the golden mark still need the old number.
    const int level = storage->Level();
    run.shownReward = run.reward = BaseReward();
    run.finishedLevel = level;
    run.difficulty = levels->GetLevelDifficulty(level);
    storage->SetLevel(level + 1);
    levels->CheckEndGame();
    // Taken before the grant at the end of this method, so ReportClaim can show the whole change
    // of the claim.
    run.from = Service<IWalletAPI>()->GetBalance(Currency::Coins);

    const auto playTime = Service<ILevelTimeTrackingControl>();
    playTime->EndLevel(true);
    Service<ITrackAPI>()->TrackLevelCompleted(playTime->CurrentLevelTime());
    const bool isFirstTry = SendFirstTryEvent();
    ReportTaskProgress("WinLevel", 1, ToString(run.difficulty));
    CountWin(isFirstTry);
    levels->IncreaseLevelSeenCount();
    if (LevelTryAmountMarker::GetLevelTryAmount(level) == 1) GoldenLevelMarker::MarkLevelAsGolden(level);
    PlayerPrefsManager::SetWasLevelOnGoing(false);

    // The popup shows what the level pays; the period's doubling is a surprise of the claim, fixed here once for
    // every claim.
    run.reward = CoinsEarned(run.reward, kRegularClaim);
    // The base claim pays this whichever way the popup is left; the coin chest pays for the levels instead.
    if (!CoinChestConfig::Remote()->IsActive) Grant(run, run.reward, kRegularClaim);
}

void LevelCompletionMediator::ShowPopup(std::shared_ptr<Win> run) {
    Service<ISoundAPI>()->PlaySFX(SoundType::LevelComplete);
    const auto popupConfig = LevelCompletedPopupConfig::Remote(kPopupDefaults);
    const LevelCompletedPopupViewModel model{
        .BaseReward = run->shownReward,
        .IsSpinningRewardMultiplierEnabled =
            Service<IAdsAPI>()->IsRewardedVideoAvailable() && run->finishedLevel >= popupConfig->ShowSpinnerAfterLevel,
        .DelayDecline = popupConfig->DelayDecline,
        .IsBaseGame = true,
        .Difficulty = run->difficulty,
    };
    Service<IHUDSelectorAPI>()->ShowHUD(HUDElement::Coins);
    // The callbacks hold the record, which keeps it alive for as long as the popup may still make
    // a claim.
    view->Render(
        model, [this, run] { OnBaseRewardRequested(run); },
        [this, run](float multiplier) { OnMultiplierRewardRequested(run, multiplier); });
}

bool LevelCompletionMediator::SendFirstTryEvent() {
    const auto levels = Service<ILevelBasedGameplayAPI>();
    const int failed = levels->GetCurrentLevelTotalFailedCount();
    // Counts this win too, and a failed attempt does not reset it here. After a give-up the first
    // win makes 1 and reports nothing; the second makes 2 and reports the consecutive task.
    const int sinceGiveUp = PlayerPrefsManager::GetLevelConsecutiveWinCountGiveUp() + 1;
    PlayerPrefsManager::SetLevelConsecutiveWinCountGiveUp(sinceGiveUp);
    const auto track = Service<ITrackAPI>();
    track->TrackLevelCompletedFirstTry(failed == 0 ? "true" : "false");
    if (failed > 0) {
        PlayerPrefsManager::ResetLevelConsecutiveCount();
    } else {
        PlayerPrefsManager::SetLevelConsecutiveCount();
        PlayerPrefsManager::SetLevelFirstTryWin(levels->CurrentLevel());
    }
    if (sinceGiveUp >= 2) ReportTaskProgress("CompleteLevelsConsecutive");
    // StoreWin has already moved the stored level on, hence the step back by one. This looks at
    // the level's try count, whereas the event above goes by its failure count.
    const bool isFirstTry = PlayerPrefsManager::GetLevelTryCount(levels->CurrentLevel() - 1) == 0;
    if (isFirstTry) ReportTaskProgress("WinLevelFirstTry");
    track->TrackLevelCompletedConsecutiveWinCount(PlayerPrefsManager::GetLevelConsecutiveCount());
    return isFirstTry;
}

void LevelCompletionMediator::CountWin(bool isFirstTry) {
    const auto storage = Service<IStorageAPI>();
    storage->SetInt("game_total_win_count", storage->GetInt("game_total_win_count") + 1);
    storage->SetInt("current_win_streak_", storage->GetInt("current_win_streak_") + 1);
    // Raised after both counters are stored, so listeners that read them find this win included.
    Hub().OnLevelWinCounted.Raise(isFirstTry);
}

void LevelCompletionMediator::OnBaseRewardRequested(std::shared_ptr<Win> run) {
    const auto showInterstitialAndClose = [this, run] {
        Service<IAdsAPI>()->TryShowingInterstitialAds(run->finishedLevel, InterstitialRequestSource::level_success);
        CloseAfterDelay(run);
    };
    // StoreWin granted no coins in this case, so there is no flight and no claim to report; only
    // the unlock step stands before the ad and the close.
    if (CoinChestConfig::Remote()->IsActive) return view->TryRenderUnlockPopup(showInterstitialAndClose);

    // Input stays off during the flight and is turned on again by CloseAfterDelay.
    Service<MoneyHUDMediator>()->DisableInput();
    ReportClaim(*run, "base_regular");
    // The coins themselves were granted in StoreWin; this is their animation. Its callback also
    // waits for an unlock announcement, so the interstitial is requested after that has been
    // tapped.
    view->CollectRegularCoins([showInterstitialAndClose] {
        Hub().OnUpdateCoinsUI.Raise();
        showInterstitialAndClose();
    });
}

void LevelCompletionMediator::OnMultiplierRewardRequested(std::shared_ptr<Win> run, float multiplier) {
    // Worked out once, before the ticket or the video is tried, so both routes pay the same total.
    const int multiplied = MultipliedReward(multiplier, run->reward);
    const auto collectExtra = [this, run] {
        view->CollectExtraCoins([this, run] {
            Hub().OnUpdateCoinsUI.Raise();
            CloseAfterDelay(run);
        });
    };
    // A ticket is tried first, and the video is requested only when none could be spent.
    if (Service<IWalletAPI>()->TrySpend(Currency::Tickets, 1, kTicketClaim.reason, true)) {
        Service<MoneyHUDMediator>()->DisableInput();
        Grant(*run, multiplied, kTicketClaim);
        ReportClaim(*run, "base_claim_ticket");
        return collectExtra();
    }

    Log::Info("[ADS] Watching RV for extra coins");
    Service<IAdsAPI>()->WatchRewardedAds(
        run->finishedLevel, RewardedVideoSource::roulette_bonus,
        [run, multiplied, collectExtra] {
            Grant(*run, multiplied, kVideoClaim);
            ReportClaim(*run, "base_claim_rv");
            collectExtra();
        },
        [this, run] {
            ReportClaim(*run, "base_claim");
            view->CollectRegularCoins([this, run] {
                Hub().OnUpdateCoinsUI.Raise();
                Service<IAdsAPI>()->TryShowingInterstitialAds(run->finishedLevel,
                                                              InterstitialRequestSource::level_success);
                CloseAfterDelay(run);
            });
        });
}

void LevelCompletionMediator::Grant(Win& run, int total, const GrantPlace& place) {
    // `total` is what the win should have paid altogether, not an extra amount. With 20 already
    // paid, a total of 60 grants 40, and a repeat of 60 grants nothing. With the coin chest on
    // nothing has been paid yet, so the total is granted in full.
    if (total <= run.paid) return;
    GrantReward({"Coin", total - run.paid}, place);
    run.paid = total;
}

void LevelCompletionMediator::ReportClaim(const Win& run, std::string_view source) {
    // Must follow the grant, since the balance is read now. Starting from 100, a base of 20 raised
    // to 60 is reported as one change from 100 to 160.
    Service<ITrackAPI>()->TrackCoinChange(source, run.from, Service<IWalletAPI>()->GetBalance(Currency::Coins));
}

void LevelCompletionMediator::CloseAfterDelay(std::shared_ptr<Win> run) {
    Service<ITrackAPI>()->TrackUserInventory(false);
    // The timer holds the popup rather than the mediator, so the HUD, the input and the completion
    // are handled even if either has gone by then.
    const Ref<LevelCompletedPopupViewV2> popup = view;
    Run::After(kCloseDelaySeconds, [popup, run] {
        Service<IHUDSelectorAPI>()->HideHUD(HUDElement::Coins);
        Service<MoneyHUDMediator>()->EnableInput();
        if (popup) popup->Hide();
        // Kept outside the popup check and after Hide, so the flow goes on without a popup and the
        // next screen does not open beneath this one.
        ShowAfterLevelEnd(run->onCompleted);
    });
}

}  // namespace game
