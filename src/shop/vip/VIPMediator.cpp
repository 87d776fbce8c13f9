/*
 * Marks one passenger of a listed level as VIP and, when that passenger has left, pauses the game
 * and offers coins. ApplyVIP hands back a marked copy of the level; HandleVIPPassengerLeft later
 * fixes baseReward_ and level_ and opens the offer. A tap leads to PayRegular or PayMultiplied,
 * which grant at once and start the coin flight, and the matching Finish method closes the offer,
 * resumes the game and sees to OnVIPOfferCompleted. The level stored under kLastLevelKey ties both
 * halves together, as HasVIP reads it to keep a claimed level from offering again.
 */
#include "shop/vip/VIPMediator.h"

#include "board/gameplay/GameplayManager.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/ads/IAdsAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/completion/CircularBonusManager.h"
#include "flow/completion/LevelCompletedPopupView.h"
#include "flow/rewards/RewardGrant.h"

namespace game {
namespace {

// The coins are booked in the frame of the claim and shown when their flight lands; the double-coins period doubles
// them, already in what the offer shows.
const GrantPlace kRegularClaim{
    .reason = WalletUpdateReason::vip_regular, .coinSource = "vip_regular", .coinBonus = true};
const GrantPlace kTicketClaim{
    .reason = WalletUpdateReason::vip_claim_tickets, .coinSource = "vip_claim_ticket", .coinBonus = true};
const GrantPlace kVideoClaim{
    .reason = WalletUpdateReason::vip_claim_rv, .coinSource = "vip_claim_rv", .coinBonus = true};

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

}  // namespace

void VIPMediator::OnCreate() {
    ServiceLocator::Add<VIPMediator>(this);
}

void VIPMediator::Start() {
    Service<GameplayManager>()->OnVIPPassengerLeft.Add(this, &VIPMediator::HandleVIPPassengerLeft);
}

const VIPConfig& VIPMediator::Config() {
    // Read once and kept for the life of this component, so a config that changes later is not
    // seen.
    if (!config_) config_ = VIPConfig::Remote();
    return *config_;
}

// The id is looked up in the list, but the stored value is compared with the current level number.
// With nothing stored, the default of 1 rules out level 1 (1 < 1 fails) and lets level 2 through;
// after a stored claim on level 20, a replay of it fails 20 < 20.
bool VIPMediator::HasVIP(int levelId) {
    const VIPConfig& config = Config();
    return config.IsEnabled && std::ranges::find(config.LevelIds, levelId) != config.LevelIds.end() &&
           Service<IStorageAPI>()->GetInt(kLastLevelKey, 1) < CurrentLevel();
}

LevelStages VIPMediator::ApplyVIP(const LevelStages& levelConfigs) {
    LevelStages stages;
    for (const auto& stage : levelConfigs) stages.push_back(ApplyVIP(stage));
    return stages;
}

std::shared_ptr<LevelConfig> VIPMediator::ApplyVIP(const std::shared_ptr<LevelConfig>& levelConfig) {
    // A queue of fewer than two buses leaves no colours to keep away from, and gets no VIP passenger.
    if (!HasVIP(levelConfig->ID) || levelConfig->busConfigs.size() < 2) return levelConfig;
    const auto& buses = levelConfig->busConfigs;
    const std::array lastColors{buses.back().color, buses[buses.size() - 2].color};

    // The mark goes on a clone, so the config passed in can be used again without a VIP. The
    // candidates point into the clone's cells, which must not be resized before the choice below.
    const std::shared_ptr<LevelConfig> copy = levelConfig->Clone();
    std::vector<PassengerConfig*> candidates;
    const int rows = int(copy->cellMatrix.size());
    // Only the middle third of the grid counts: a gridY of 10 gives rows 3, 4 and 5. The second
    // bound keeps at() in range when the matrix holds fewer rows than that.
    for (int y = copy->gridY / 3; y < 2 * copy->gridY / 3 && y < rows; ++y) {
        for (CellConfig& cell : copy->cellMatrix.at(size_t(y)).cellArray) {
            if (cell.passengers.size() != 1) continue;
            PassengerConfig& passenger = cell.passengers.front();
            if (passenger.HasUniqueAttributes() || passenger.HasConnections()) continue;
            if (std::ranges::find(lastColors, passenger.color) != lastColors.end()) continue;
            candidates.push_back(&passenger);
        }
    }
    if (candidates.empty()) return levelConfig;
    candidates.at(size_t(Random::Game().Range(0, int(candidates.size()))))->isVip = true;
    static const LevelConfig kBlank;
    Log::Info("VIP level: {}", WriteJson(*copy, &kBlank).Dump());
    return copy;
}

void VIPMediator::HandleVIPPassengerLeft() {
    Service<ITrackAPI>()->TrackVIPOfferShown();
    const VIPConfig& config = Config();
    baseReward_ = CoinsEarned(config.CoinReward, kRegularClaim);
    const LevelCompletedPopupViewModel model{
        .BaseReward = baseReward_,
        .IsSpinningRewardMultiplierEnabled = Service<IAdsAPI>()->IsRewardedVideoAvailable(),
        .DelayDecline = config.DelayDecline,
        .IsBaseGame = false};
    Service<GameplayManager>()->SetIsGameplayPaused(true);
    const auto huds = Service<IHUDSelectorAPI>();
    huds->HideGameplayHUDs();
    huds->ShowHUD(HUDElement::Coins);
    OnVIPOfferStarted.Raise();
    level_ = CurrentLevel();
    offerView->Render(
        model, [this] { HandleBaseTapped(); }, [this](float multiplier) { HandleMultiplierTapped(multiplier); });
}

void VIPMediator::HandleBaseTapped() {
    Service<ITrackAPI>()->TrackVIPOfferRejected();
    PayRegular(true);
}

void VIPMediator::HandleMultiplierTapped(float multiplier) {
    Service<ITrackAPI>()->TrackVIPOfferAccepted();
    level_ = CurrentLevel();
    // A ticket is tried first; the video is asked for only if none could be spent.
    if (Service<IWalletAPI>()->TrySpend(Currency::Tickets, 1, WalletUpdateReason::vip_claim_tickets, true)) {
        return PayMultiplied(multiplier, kTicketClaim);
    }
    const Ref<VIPMediator> self = this;
    Service<IAdsAPI>()->WatchRewardedAds(
        level_, RewardedVideoSource::vip,
        [self, multiplier] {
            if (self) self->PayMultiplied(multiplier, kVideoClaim);
        },
        [self] {
            // A failed video still pays the regular coins but leaves the stored level alone, so
            // HasVIP can hold again on a replay.
            if (self) self->PayRegular(false);
        });
}

void VIPMediator::PayRegular(bool storesClaim) {
    GrantReward({"Coin", baseReward_}, kRegularClaim);
    // Has to be read before the key is overwritten, as FinishRegular may put it back. With 12
    // stored and a claim on level 20 the key becomes 20; an interstitial turns it into 12 again,
    // and 12 < 20 lets the VIP return.
    const int lastLevel = Service<IStorageAPI>()->GetInt(kLastLevelKey, 1);
    if (storesClaim) Service<IStorageAPI>()->SetInt(kLastLevelKey, level_);
    offerView->CollectRegularCoins([self = Ref<VIPMediator>(this), storesClaim, lastLevel] {
        if (self) self->FinishRegular(storesClaim, lastLevel);
    });
}

void VIPMediator::PayMultiplied(float multiplier, const GrantPlace& place) {
    GrantReward({"Coin", MultipliedReward(multiplier, baseReward_)}, place);
    Service<IStorageAPI>()->SetInt(kLastLevelKey, level_);
    offerView->CollectExtraCoins([self = Ref<VIPMediator>(this)] {
        if (self) self->FinishMultiplied();
    });
}

// When an interstitial is shown, completion is raised only after its dismissal, while the pause
// and the HUD are undone at once in either case.
void VIPMediator::FinishRegular(bool storedClaim, int lastLevel) {
    Hub().OnUpdateCoinsUI.Raise();
    offerView->Hide();
    const auto ads = Service<IAdsAPI>();
    if (ads->TryShowingInterstitialAds(level_, InterstitialRequestSource::vip)) {
        if (storedClaim) Service<IStorageAPI>()->SetInt(kLastLevelKey, lastLevel);
        ads->OnInterstitialDismissed.Add(this, [this] {
            // Unsubscribing first keeps later interstitials from raising completion again.
            Service<IAdsAPI>()->OnInterstitialDismissed.RemoveAll(this);
            OnVIPOfferCompleted.Raise(false);
        });
    } else {
        OnVIPOfferCompleted.Raise(false);
    }
    Service<GameplayManager>()->SetIsGameplayPaused(false);
    RestoreHud();
}

// Here the game is already unpaused when completion is raised; FinishRegular without an
// interstitial raises it while still paused.
void VIPMediator::FinishMultiplied() {
    Hub().OnUpdateCoinsUI.Raise();
    offerView->Hide();
    Service<GameplayManager>()->SetIsGameplayPaused(false);
    OnVIPOfferCompleted.Raise(true);
    RestoreHud();
}

void VIPMediator::RestoreHud() {
    const auto huds = Service<IHUDSelectorAPI>();
    huds->ShowGameplayHUDs();
    huds->HideHUD(HUDElement::Coins);
}

std::shared_ptr<VIPConfig> VIPConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<VIPConfig>("VIP_CONFIG_3.4");
}

}  // namespace game
