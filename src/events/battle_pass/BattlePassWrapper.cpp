/*
 * Runs the battle pass as a live event, from loading its progress to paying out a season that has
 * ended. A won level books tickets towards the next tiers or, past the last tier, into the bonus
 * bank, and the launchpad shows them later from ticketsToShow_. When a season closes, its
 * unclaimed rewards and bank are first recorded as owed, then the progress is cleared, and
 * SettleClosedEdition pays the debt. Purchases, claims and payouts take effect at once; the panels
 * and animations that follow only present them.
 */
#include "events/battle_pass/BattlePassWrapper.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/ads/IAdsAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "events/battle_pass/BattlePassAnnouncePanel.h"
#include "events/battle_pass/BattlePassFinishedPanel.h"
#include "events/battle_pass/BattlePassMainButton.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassPopups.h"
#include "events/battle_pass/BattlePassPrefManager.h"
#include "flow/rewards/RewardPanel.h"
#include "platform/Device.h"
#include "shop/catalogue/IAPManager.h"

namespace game {

namespace {

constexpr float kAfterTicketsSeconds = 0.25f;
constexpr int kDaysPerPass = 30;
constexpr std::string_view kAnalyticsDate = "yyyy-MM-dd";
const DateTime kFirstPassStart{2024, 9, 1};

}  // namespace

// Methods that need several values keep the returned pointer in a local, so that all their reads
// come from one config object.
std::shared_ptr<BattlePassRemoteConfigs> BattlePassWrapper::EventData() const {
    return BattlePassRemoteConfigs::Remote();
}

bool BattlePassWrapper::IsPremiumOwned() const {
    return IsActive() && BattlePassPrefManager::GetPremiumActive();
}

void BattlePassWrapper::OnCreate() {
    LiveEvent::OnCreate();
    if (!Entry() || !Entry()->IsActive) return;
    // The previous skin has to be picked up before the current one is stored over it at the end.
    // Without a stored name, the config's LastBattlePassID is used, provided that it names a known
    // skin.
    if (BattlePassPrefManager::HasKeyLastBattlePassSkin()) {
        lastBattlePassSkin_ = BattlePassPrefManager::GetLastBattlePassSkin();
    } else if (ReadChangeSkinType(EventData()->LastBattlePassID)) {
        lastBattlePassSkin_ = EventData()->LastBattlePassID;
    }
    BattlePassPrefManager::SetLastBattlePassSkin(std::string(NameOf(GetCurrentSkinType())));
}

bool BattlePassWrapper::AllowsActivity() const {
    return EventData()->IsActive;
}

// Numbers passes in blocks of 30 days from the first start, beginning at 1: day 29 gives 29 / 30 +
// 1 = 1, day 30 gives 2 and day 75 gives 3.
void BattlePassWrapper::SetEnterAmount() {
    const int days = (Device::Current().Clock().UtcNow() - kFirstPassStart).Days();
    BattlePassPrefManager::SetBattlePassEnterAmount(days / kDaysPerPass + 1);
}

void BattlePassWrapper::OnTimeKnown() {
    // The number is set here only once per player; after that StartNewEdition moves it on. It must
    // come before Load, as BattlePassStore puts it into the names of the older keys that a first
    // record is built from.
    if (!BattlePassPrefManager::GetNewEnterAmountOneTime()) {
        BattlePassPrefManager::SetNewEnterAmountOneTime();
        SetEnterAmount();
    }
    BattlePassPrefManager::Load();
}

DateTime BattlePassWrapper::StoredEndDate() const {
    return BattlePassPrefManager::GetEventEndDateTime();
}

void BattlePassWrapper::StoreEndDate(DateTime endDate) {
    // Works on a copy of the whole record, so every other field is saved back unchanged.
    BattlePassPrefData data = BattlePassPrefManager::PrefData();
    data.EndDate = endDate.ToString();
    BattlePassPrefManager::SetPrefData(std::move(data));
}

// Turns what the player reached but did not claim into owed rewards. It reads the progress, the
// claims and the premium flag of the season that ended, so callers must run it before they reset
// any of these.
void BattlePassWrapper::OweClosedSeason() {
    const int reached = BattlePassPrefManager::GetTotalUnlockedTierCount();
    // A player still on tier 0 is owed nothing, neither that tier's rewards nor a bank.
    if (reached <= 0) return;
    const auto config = EventData();
    const bool premium = BattlePassPrefManager::GetPremiumActive();
    // One line for each kind, in the order in which kinds first appear; frames stay apart, as each is its own.
    std::vector<RewardWrapperData> owed;
    const auto add = [&owed](const BattlePassRewardConfig& line) {
        // Kept under the kind's own name, so that "Lives" and "UnlimitedLives" are one line and the panel shows it.
        const auto type = ReadChestContent(line.ID);
        const std::string id = type ? std::string(NameOf(*type)) : line.ID;
        const auto same = std::ranges::find_if(
            owed, [&id](const RewardWrapperData& wrapper) { return wrapper.Rewards.front().ID == id; });
        // Two lines of the same kind with amounts 3 and 5 become one of 8, while two profile
        // frames stay two entries. An ID that is no known kind is merged under its own text. Every
        // entry is created with exactly one reward, which is what makes `front()` valid here.
        if (same != owed.end() && type != RewardUIType::ProfileFrame) {
            same->Rewards.front().Amount += line.Amount;
        } else {
            owed.push_back({"None", {{id, line.Amount}}});
        }
    };
    // Tier 0 is included, and the upper bound keeps the index inside the config.
    for (int tier = 0; tier <= std::min(reached, config->TierCount() - 1); ++tier) {
        if (!BattlePassPrefManager::GetTierRewardClaimStatus(tier, false)) {
            for (const auto& line : config->Tier(tier, false)->Reward.Rewards) add(line);
        }
        if (premium && !BattlePassPrefManager::GetTierRewardClaimStatus(tier, true)) {
            for (const auto& line : config->Tier(tier, true)->Reward.Rewards) add(line);
        }
    }
    Owe(std::move(owed));
    // The bank is owed only with premium. It is added to coins still owed from before: 200 owed
    // and 300 in the bank make 500.
    if (premium && BattlePassPrefManager::GetTotalBonusBankValue() > 0) {
        BattlePassPrefManager::SetOwedBonusBank(BattlePassPrefManager::GetOwedBonusBank() +
                                                BattlePassPrefManager::GetTotalBonusBankValue());
    }
}

void BattlePassWrapper::StartNewEdition(DateTime /*oldEnd*/) {
    OweClosedSeason();
    // Dropped after OweClosedSeason has asked for the old season's flag, so that the new season
    // does not go on using that answer.
    BattlePassPrefManager::ResetPremiumStatus();
    SetEnterAmount();
    BattlePassPrefManager::SetPrefData(BattlePassPrefData{});
    // Comes after the fresh record, so the flag is cleared in its own key as well as in the
    // record.
    BattlePassPrefManager::SetPremiumActive(false);
    Orvanthe::SaveStorage();
}

void BattlePassWrapper::CloseEdition() {
    SetActiveUI(false);
    if (BattlePassPrefManager::GetTotalUnlockedTierCount() <= 0) return;
    OweClosedSeason();
    BattlePassPrefManager::ResetPremiumStatus();
    BattlePassPrefData data = BattlePassPrefManager::PrefData();
    // With no tickets and tier 0, the season counts as not reached as long as the next tier costs
    // something. A later StartNewEdition then finds nothing to owe, although the claims and the
    // bank total are still in the record.
    data.BattlePassPointCount = 0;
    data.LastUnlockedTier = 0;
    data.IsPremiumActive = false;
    BattlePassPrefManager::SetPrefData(std::move(data));
    BattlePassPrefManager::SetPremiumActive(false);
    Orvanthe::SaveStorage();
}

// Connects the running event to the hub, the shop, the collectibles and the scene. The panels and
// the main button are optional and are checked before use.
void BattlePassWrapper::OnRunning() {
    Hub().OnUpdateHalloweenBattlePass.Add(this, [this](bool) {
        for (const Ref<ChangeSkinController>& controller : ChangeSkinControllerList) {
            controller->SetData(ChangeSkinType::Halloween);
        }
    });
    OnGiveTierReward.Add(this, &BattlePassWrapper::GiveTierReward);
    OnShowRewarded.Add(this, &BattlePassWrapper::ShowRewarded);
    SetActiveUI(true);
    InitializePanels();
    if (battlePassAnnouncePanel) {
        battlePassAnnouncePanel->Initialize(this);
        battlePassAnnouncePanel->OnPanelClosed.Add(this, [this] { _isAnnouncePanelClosed = true; });
    }
    Orvanthe::OnCollectibleClaimed().Add(this, [] { BattlePassPrefManager::ReloadWithStoredPremium(); });
    for (const Ref<ui::Button>& button : showBattlePassPanelButtons) {
        button->onClick.Add(this, &BattlePassWrapper::OnClickMainMenuButton);
    }
    if (_mainButton) _mainButton->Initialize(this);
    const auto iap = Service<IAPManager>();
    iap->OnPurchaseProductSuccess.Add(this, &BattlePassWrapper::OnPurchaseCompleted);
    OnAddBattlePassPoint.Add(this, [this](int) {
        for (const Ref<Object>& icon : battlePassCollectAnimatedButtons) icon->SetActive(true);
    });
    // Has to follow the Halloween handler added above: for that skin ApplySeasonSkin only raises
    // the hub event, and the handler does the work.
    ApplySeasonSkin();
    if (_finishedPanelChangeSkinController) {
        // The finished panel presents the season that ended, so it gets the earlier skin, and gets
        // it after the current one has been applied. A name that is no known skin changes nothing.
        if (const auto skin = ReadChangeSkinType(lastBattlePassSkin_))
            _finishedPanelChangeSkinController->SetData(*skin);
    }
}

void BattlePassWrapper::ApplySeasonSkin() {
    const ChangeSkinType skin = GetCurrentSkinType();
    if (skin == ChangeSkinType::Halloween) return Hub().OnUpdateHalloweenBattlePass.Raise(true);
    for (const Ref<ChangeSkinController>& controller : ChangeSkinControllerList) controller->SetData(skin);
}

int BattlePassWrapper::TicketsFor(int level) const {
    const auto config = EventData();
    switch (Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(level)) {
        case LevelDifficulty::VeryHard: return config->VeryHardLevelCompleteTicketAmount;
        case LevelDifficulty::Hard: return config->HardLevelCompleteTicketAmount;
        default: return config->EasyLevelCompleteTicketAmount;
    }
}

// Adds to the tier tickets directly, passing by both the bonus bank and ticketsToShow_.
void BattlePassWrapper::BattlePassLevelEndAddToken(int tokenCount) {
    AddBattlePassPoint(tokenCount);
}

// The hub tells of a win while the level is still the one won, in the frame that stores it.
void BattlePassWrapper::OnLevelEnd(bool isWin) {
    if (isWin && IsEventActive()) BookTickets(TicketsFor(Service<ILevelBasedGameplayAPI>()->CurrentLevel()));
}

// Booked in the frame of the win; the launchpad button's "+N" only shows it afterwards.
void BattlePassWrapper::BookTickets(int tickets) {
    if (tickets <= 0) return;
    // Tier indexes start at 0, so with 30 tiers the last is 29: a player who has reached 28 still
    // collects for a tier, and one at 29 fills the bank.
    if (BattlePassPrefManager::GetTotalUnlockedTierCount() < EventData()->TierCount() - 1) {
        AddBattlePassPoint(tickets);
    } else {
        // With a full bank the tickets are neither booked nor added to ticketsToShow_, so the
        // button does not announce them.
        if (BattlePassPrefManager::GetTotalBonusBankValue() >= EventData()->BonusBankLimit) return;
        AddToBonusBank(tickets);
    }
    ticketsToShow_ += tickets;
}

// Collects tickets until they pay for a deposit, with at most one deposit a call. If a deposit
// needs 20 tickets and earns 50 coins, 15 stored plus 8 new make 23: the bank grows by 50 and 3
// tickets stay for the next one.
void BattlePassWrapper::AddToBonusBank(int tickets) {
    const auto config = EventData();
    // Remote values can be anything: the sums are held within an int rather than overflowing it.
    const auto sum = [](int a, int b) {
        return int(
            std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    int current = sum(BattlePassPrefManager::GetCurrentBonusBankValue(), tickets);
    BattlePassPrefManager::SetCurrentBonusBankValue(current);
    // A need of zero or less switches deposits off; the tickets are still stored.
    if (config->BonusBankEarnTicketNeed <= 0 || current < config->BonusBankEarnTicketNeed) return;
    BattlePassPrefManager::SetCurrentBonusBankValue(current - config->BonusBankEarnTicketNeed);
    BattlePassPrefManager::SetTotalBonusBankValue(
        sum(BattlePassPrefManager::GetTotalBonusBankValue(), config->BonusBankEarnAmount));
    // The stored flag makes the completion event go out once, on the deposit that reaches the
    // limit.
    if (!BattlePassPrefManager::GetBonusBankCompleted() &&
        BattlePassPrefManager::GetTotalBonusBankValue() >= config->BonusBankLimit) {
        BattlePassPrefManager::SetBonusBankCompleted(true);
        TrackBattlePassBankCompleted();
    }
}

// Grants the whole pack straight away, with a different grant source for each track.
void BattlePassWrapper::GiveTierReward(bool isPremium, Rect /*button*/, const BattlePassRewardData& rewardData) {
    GrantRewards(ToRewardData(rewardData.RewardPack.Reward.Rewards),
                 isPremium ? grants::kBattlePassPaid : grants::kBattlePassFree);
    for (const BattlePassRewardConfig& line : rewardData.RewardPack.Reward.Rewards) {
        // Frames are also kept aside, and HidePanel passes them to the reward panel once the pass
        // screen closes.
        if (line.ID == "ProfileFrame") _claimedRewards.push_back({"None", {{line.ID, line.Amount}}});
    }
}

void BattlePassWrapper::ShowRewarded(std::string /*placement*/, Rect /*button*/, Action onFinished, Action onSkipped) {
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    Service<IAdsAPI>()->WatchRewardedAds(level, RewardedVideoSource::battle_pass_skip_tier, std::move(onFinished),
                                         std::move(onSkipped));
}

Routine BattlePassWrapper::SettleClosedEdition() {
    const int bank = BattlePassPrefManager::GetOwedBonusBank();
    // Taken before PayOwed runs, so that the panel can still list what was paid.
    std::vector<RewardWrapperData> owed = OwedRewards();
    if (bank <= 0 && owed.empty()) co_return;
    // Everything is paid in this frame; the panel that follows only shows it.
    if (bank > 0) {
        GrantReward({"Coin", bank}, grants::kBattlePassBank);
        TrackBattlePassBankClaimed(bank);
        // Cleared right after the grant with no wait in between, so closing the game while the
        // panel is open cannot lead to a second payment.
        BattlePassPrefManager::SetOwedBonusBank(0);
    }
    PayOwed();
    if (battlePassFinishedPanel) co_await battlePassFinishedPanel->Present(bank, std::move(owed), lastBattlePassSkin_);
}

// Does one thing per visit: the announcement if it has not been shown yet, otherwise the tickets
// of a level just won.
Routine BattlePassWrapper::RunStep() {
    const bool announce = !BattlePassPrefManager::GetAnnouncePanelShown() && battlePassAnnouncePanel &&
                          SessionStartPopups::ShowDeveloperIntroduction();
    if (announce) {
        co_await ShowAnnouncePanel();
        co_return;
    }
    if (!LastLevelWon() || TicketsToShow() <= 0) co_return;
    // Started on its own rather than awaited, so the launchpad goes on after a quarter of a second
    // while the animation may still be playing.
    StartRoutine(PlayTicketsAnimation());
    co_await Seconds(kAfterTicketsSeconds);
}

Routine BattlePassWrapper::PlayTicketsAnimation() {
    const int tickets = TicketsToShow();
    // Cleared before the animation starts, so the same tickets are not shown again if another step
    // comes while it plays.
    ClearTicketsToShow();
    if (_mainButton) co_await _mainButton->PlusTicketAnim(tickets);
}

Routine BattlePassWrapper::ShowAnnouncePanel() {
    // Reset before the panel opens, or a close from an earlier showing would end the wait at once.
    _isAnnouncePanelClosed = false;
    battlePassAnnouncePanel->SetEnable(true);
    // Stored as soon as the panel opens, so leaving the game in the middle does not bring it back.
    BattlePassPrefManager::SetAnnouncePanelShown(true);
    co_await Until([this] { return _isAnnouncePanelClosed && _isPanelClosed; });
    // The button is brought up to date directly below, so the pending tickets need no animation of
    // their own.
    ClearTicketsToShow();
    if (_mainButton) _mainButton->CalculateFillAmount();
    SetActiveUI(true);
}

void BattlePassWrapper::BattlePassStartPremiumPurchaseProcess() {
    const std::string productId = EventData()->PremiumPassProductID;
    Service<ITrackAPI>()->ProductTapped(productId, _source);
    Service<IAPManager>()->BuyProduct(productId, _source);
}

// In the frame of the purchase the premium pass is stored and activated in full; the screen's walk through the
// unlocked tiers only shows it, so closing the screen early loses nothing.
void BattlePassWrapper::OnPurchaseCompleted(const std::string& productId, bool /*restored*/) {
    // The second check matters when the config has no product ID: an empty ID would otherwise
    // match an empty one.
    if (productId != EventData()->PremiumPassProductID || productId.empty()) return;
    TrackBattlePassGoldenTicketActivated(StartDate().ToString(kAnalyticsDate), EndDate().ToString(kAnalyticsDate),
                                         TierCount(), _source);
    CloseIAPPanel();
    OpenIAPCompletedPanel();
    BattlePassPrefManager::SetPremiumActive(true);
    if (_battlePassPanel) _battlePassPanel->GiveFirstPremiumReward();
    // An answer cached before the purchase would still say that premium is off. It is dropped
    // before OnPremiumActivated is raised, so listeners that ask for the flag read the stored one.
    BattlePassPrefManager::ResetPremiumStatus();
    OnPremiumActivated.Raise();
    if (_battlePassPanel) _battlePassPanel->StartActivatePremium();
    Orvanthe::SaveStorage();
}

void BattlePassWrapper::BattlePassSystemShowForced() {
    ShowPanel();
    // Emptied on opening, so the reward panel at closing lists only the frames claimed during this
    // visit.
    _claimedRewards.clear();
}

void BattlePassWrapper::OnClickMainMenuButton() {
    // Taps are ignored until the launchpad has finished its steps, so the pass does not open over
    // one of them.
    if (!LaunchpadStepsCompleted()) return;
    Service<IHapticAPI>()->PlaySoft();
    ShowPanel();
    _claimedRewards.clear();
}

void BattlePassWrapper::OnEventOver() {
    HideAllUI();
}

void BattlePassWrapper::HideAllUI() {
    HidePanel();
    SetActiveUI(false);
}

void BattlePassWrapper::SetActiveUI(bool status) {
    for (const Ref<ui::Button>& button : showBattlePassPanelButtons) button->SceneObject()->SetActive(status);
}

// Closes the screen, then refreshes the button, as tiers and claims may have changed while it was
// open.
void BattlePassWrapper::HidePanel() {
    BattlePassPanelController::HidePanel();
    if (_mainButton) _mainButton->CalculateFillAmount();
    if (!_claimedRewards.empty()) {
        // The exchange empties the list as it hands it over, so hiding the panel again, as
        // HideAllUI may do, shows no rewards twice.
        Service<RewardPanel>()->GiveReward("REWARDS", std::exchange(_claimedRewards, {}), {}, true);
    }
}

}  // namespace game
