/*
 * Runs the seasonal pass from setup to payout. A win comes in through OnLevelEnd, and BookTickets
 * sends its tickets to the stored points or, past the last tier, to the bonus bank. A claim goes
 * through GiveReward, which checks and stores it, then raises OnGiveTierReward, on which
 * GiveTierReward grants the contents; that link exists only once OnRunning has subscribed. When a
 * season ends, OweClosedSeason records the unclaimed rewards before the progress is wiped, and
 * SettleClosedEdition pays them later. Progress is read from BattlePassStore, while members hold
 * the screens' tier records and the tickets still to be shown.
 */
#include "events/battle_pass/BattlePass.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/ads/IAdsAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/storage/StoredValue.h"
#include "core/time/TamsikTime.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "events/battle_pass/BattlePassAnnouncePanel.h"
#include "events/battle_pass/BattlePassFinishedPanel.h"
#include "events/battle_pass/BattlePassMainButton.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassPopups.h"
#include "events/battle_pass/BattlePassStore.h"
#include "flow/rewards/RewardPanel.h"
#include "shop/catalogue/IAPManager.h"
#include "social/leaderboard/LeaderboardMediator.h"

namespace game {

namespace {

constexpr float kAfterTicketsSeconds = 0.25f;
constexpr int kDaysPerPass = 30;
constexpr std::string_view kAnalyticsDate = "yyyy-MM-dd";
const DateTime kFirstPassStart{2024, 9, 1};
/// Set by a premium pass paid once its season had ended, until a season that runs takes it.
constexpr std::string_view kPremiumForNextSeasonKey = "BattlePassPremiumPaidAfterItsSeason";

/// The video that skips a tier, a placement of the pass's own.
RewardedVideoSource SkipTierVideo() {
    static const RewardedVideoSource source = RegisterRewardedVideoSource("battle_pass_skip_tier");
    return source;
}

}  // namespace

std::shared_ptr<BattlePassRemoteConfigs> BattlePass::EventData() const {
    return BattlePassRemoteConfigs::Remote();
}

void BattlePass::SetPremiumActive(bool active) {
    BattlePassStore::SetPremiumActive(active);
    TellBoardsOfPremium(active);
}

// The boards show who holds the pass.
void BattlePass::TellBoardsOfPremium(bool active) {
    if (const auto mediator = ServiceLocator::Find<LeaderboardMediator>()) mediator->SetPremiumActive(active);
}

// Unlike IsPremiumActive, which reads the stored flag alone, this also needs a running season.
bool BattlePass::IsPremiumOwned() const {
    return IsActive() && BattlePassStore::GetPremiumActive();
}

void BattlePass::OnCreate() {
    LiveEvent::OnCreate();
    if (!Entry() || !Entry()->IsActive) return;
    // Read before the current skin is stored over it at the end, so the member keeps the skin of
    // the last setup for the finished panel. With nothing stored, the configured ID is used if it
    // names a known skin; otherwise the member stays "Default".
    if (BattlePassStore::HasKeyLastBattlePassSkin()) {
        lastBattlePassSkin_ = BattlePassStore::GetLastBattlePassSkin();
    } else if (ReadChangeSkinType(EventData()->LastBattlePassID)) {
        lastBattlePassSkin_ = EventData()->LastBattlePassID;
    }
    BattlePassStore::SetLastBattlePassSkin(std::string(NameOf(GetCurrentSkinType())));
}

bool BattlePass::AllowsActivity() const {
    return EventData()->IsActive;
}

void BattlePass::SetEnterAmount() {
    // Whole days are cut into blocks of 30, numbered from 1: day 29 gives 29 / 30 + 1 = 1, day 30
    // gives 2 and day 75 gives 3.
    const int days = (TamsikTime::Instance()->NowTime() - kFirstPassStart).Days();
    BattlePassStore::SetBattlePassEnterAmount(days / kDaysPerPass + 1);
}

void BattlePass::OnTimeKnown() {
    if (!BattlePassStore::GetNewEnterAmountOneTime()) {
        BattlePassStore::SetNewEnterAmountOneTime();
        SetEnterAmount();
    }
    BattlePassStore::Load();
    TellBoardsOfPremium(BattlePassStore::PrefData().IsPremiumActive);
}

DateTime BattlePass::StoredEndDate() const {
    return BattlePassStore::GetEventEndDateTime();
}

void BattlePass::StoreEndDate(DateTime endDate) {
    // Changed in a copy and written back whole, so the other fields of the record stay.
    BattlePassPrefData data = BattlePassStore::PrefData();
    data.EndDate = endDate.ToString();
    BattlePassStore::SetPrefData(std::move(data));
}

// Must run before the store is reset, as it reads the unlocked count, the claims, the premium flag
// and the bank from it.
void BattlePass::OweClosedSeason() {
    const int reached = BattlePassStore::GetTotalUnlockedTierCount();
    if (reached <= 0) return;
    const auto config = EventData();
    const bool premium = BattlePassStore::GetPremiumActive();
    // One line for each kind, in the order in which kinds first appear; frames stay apart, as each is its own.
    std::vector<RewardWrapperData> owed;
    const auto add = [&owed](const BattlePassRewardConfig& line) {
        // Kept under the kind's own name, so that "Lives" and "UnlimitedLives" are one line and the panel shows it.
        const auto type = ReadChestContent(line.ID);
        const std::string id = type ? std::string(NameOf(*type)) : line.ID;
        const auto same = std::ranges::find_if(
            owed, [&id](const RewardWrapperData& wrapper) { return wrapper.Rewards.front().ID == id; });
        // Lines of one kind are summed: 100 and 50 make a single line of 150. An ID that is not a
        // known kind is matched by its text. Two frames stay two lines.
        if (same != owed.end() && type != RewardUIType::ProfileFrame) {
            same->Rewards.front().Amount += line.Amount;
        } else {
            owed.push_back({"None", {{id, line.Amount}}});
        }
    };
    // The count serves as the index of the last tier to look at, held to the last one that exists:
    // with 3 reached out of 30, tiers 0 to 3 are checked; with 30, tiers 0 to 29.
    for (int tier = 0; tier <= std::min(reached, config->TierCount() - 1); ++tier) {
        if (!BattlePassStore::GetTierRewardClaimStatus(tier, false)) {
            for (const auto& line : config->Tier(tier, false)->Reward.Rewards) add(line);
        }
        if (premium && !BattlePassStore::GetTierRewardClaimStatus(tier, true)) {
            for (const auto& line : config->Tier(tier, true)->Reward.Rewards) add(line);
        }
    }
    Owe(std::move(owed));
    if (premium && BattlePassStore::GetTotalBonusBankValue() > 0) {
        // Added to what an earlier season may still owe, which would be lost if it were
        // overwritten.
        BattlePassStore::SetOwedBonusBank(BattlePassStore::GetOwedBonusBank() +
                                          BattlePassStore::GetTotalBonusBankValue());
    }
}

void BattlePass::StartNewEdition(DateTime /*oldEnd*/) {
    OweClosedSeason();
    BattlePassStore::ResetPremiumStatus();
    SetEnterAmount();
    BattlePassStore::SetPrefData(BattlePassPrefData{});
    SetPremiumActive(false);
    Orvanthe::SaveStorage();
}

void BattlePass::CloseEdition() {
    SetActiveUI(false);
    if (BattlePassStore::GetTotalUnlockedTierCount() <= 0) return;
    OweClosedSeason();
    BattlePassStore::ResetPremiumStatus();
    // Only the progress and the premium are cleared here; the copied record keeps its other
    // fields, the end date among them, while StartNewEdition replaces the whole record.
    BattlePassPrefData data = BattlePassStore::PrefData();
    data.BattlePassPointCount = 0;
    data.LastUnlockedTier = 0;
    data.IsPremiumActive = false;
    BattlePassStore::SetPrefData(std::move(data));
    SetPremiumActive(false);
    Orvanthe::SaveStorage();
}

void BattlePass::OnRunning() {
    // Comes before InitializePanels, which copies the claim flags that this may change into the
    // tier records.
    TakePremiumPaidAfterItsSeason();
    OnGiveTierReward.Add(this, &BattlePass::GiveTierReward);
    OnShowRewarded.Add(this, &BattlePass::ShowRewarded);
    SetActiveUI(true);
    InitializePanels();
    if (battlePassAnnouncePanel) {
        battlePassAnnouncePanel->Initialize(this);
        battlePassAnnouncePanel->OnPanelClosed.Add(this, [this] { _isAnnouncePanelClosed = true; });
    }
    Orvanthe::OnCollectibleClaimed().Add(this, [this] {
        if (BattlePassStore::ReloadWithStoredPremium())
            TellBoardsOfPremium(BattlePassStore::PrefData().IsPremiumActive);
    });
    for (const Ref<ui::Button>& button : showBattlePassPanelButtons) {
        button->onClick.Add(this, &BattlePass::OnClickMainMenuButton);
    }
    if (_mainButton) _mainButton->Initialize(this);
    const auto iap = Service<IAPManager>();
    iap->OnPurchaseProductSuccess.Add(this, &BattlePass::OnPurchaseCompleted);
    OnAddBattlePassPoint.Add(this, [this](int) {
        for (const Ref<Object>& icon : battlePassCollectAnimatedButtons) icon->SetActive(true);
    });
    ApplySeasonSkin();
    if (_finishedPanelChangeSkinController) {
        if (const auto skin = ReadChangeSkinType(lastBattlePassSkin_))
            _finishedPanelChangeSkinController->SetData(*skin);
    }
}

// A premium pass paid after the season it was shown for had ended belongs to the first season that runs after it,
// as its purchase would have given it, before the tiers are drawn.
void BattlePass::TakePremiumPaidAfterItsSeason() {
    if (!ReadStored(kPremiumForNextSeasonKey, false)) return;
    // Cleared before the premium is given, so the paid pass is taken by one season only.
    WriteStored(kPremiumForNextSeasonKey, false);
    SetPremiumActive(true);
    BattlePassStore::SetTierRewardClaimStatus(0, true);
    BattlePassStore::ResetPremiumStatus();
    OnPremiumActivated.Raise();
    Orvanthe::SaveStorage();
}

void BattlePass::ApplySeasonSkin() {
    const ChangeSkinType skin = GetCurrentSkinType();
    for (const Ref<ChangeSkinController>& controller : ChangeSkinControllerList) controller->SetData(skin);
}

int BattlePass::TicketsFor(int level) const {
    const auto config = EventData();
    switch (Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(level)) {
        case LevelDifficulty::VeryHard: return config->VeryHardLevelCompleteTicketAmount;
        case LevelDifficulty::Hard: return config->HardLevelCompleteTicketAmount;
        default: return config->EasyLevelCompleteTicketAmount;
    }
}

int BattlePass::GetBattlePassTierNextUnlockCurrencyCount() const {
    return EventData()->GetNextTierUnlockCurrencyCount(BattlePassStore::GetLastUnlockedTier() + 1);
}

int BattlePass::GetBattlePassLevenEndTokenCount() const {
    // The level just won is one back by now: at level 21 the tickets are those of level 20.
    // OnLevelEnd runs before the progression moves and so uses the current level itself.
    return TicketsFor(Service<ILevelBasedGameplayAPI>()->CurrentLevel() - 1);
}

void BattlePass::BattlePassLevelEndAddToken(int tokenCount) {
    AddBattlePassPoint(tokenCount);
}

// The hub tells of a win while the level is still the one won, in the frame that stores it.
void BattlePass::OnLevelEnd(bool isWin) {
    if (isWin && IsEventActive()) BookTickets(TicketsFor(Service<ILevelBasedGameplayAPI>()->CurrentLevel()));
}

// Booked in the frame of the win; the launchpad button's "+N" only shows it afterwards.
void BattlePass::BookTickets(int tickets) {
    if (tickets <= 0) return;
    // With 30 tiers, counts up to 28 add points and 29 fills the bank. The tickets of one win go
    // wholly to one side and are not split.
    if (BattlePassStore::GetTotalUnlockedTierCount() < EventData()->TierCount() - 1) {
        AddBattlePassPoint(tickets);
    } else {
        // A full bank takes no more, and leaving here also keeps these tickets out of the "+N".
        if (BattlePassStore::GetTotalBonusBankValue() >= EventData()->BonusBankLimit) return;
        AddToBonusBank(tickets);
    }
    ticketsToShow_ += tickets;
}

void BattlePass::AddToBonusBank(int tickets) {
    const auto config = EventData();
    // Remote values can be anything: the sums are held within an int rather than overflowing it.
    const auto sum = [](int a, int b) {
        return int(
            std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    int current = sum(BattlePassStore::GetCurrentBonusBankValue(), tickets);
    BattlePassStore::SetCurrentBonusBankValue(current);
    // A need of zero or less converts nothing, or each win would pay into the bank. With a need of
    // 50 and an amount of 100, 40 stored plus 15 makes 55: the bank gains 100 and 5 stays.
    if (config->BonusBankEarnTicketNeed <= 0 || current < config->BonusBankEarnTicketNeed) return;
    BattlePassStore::SetCurrentBonusBankValue(current - config->BonusBankEarnTicketNeed);
    BattlePassStore::SetTotalBonusBankValue(
        sum(BattlePassStore::GetTotalBonusBankValue(), config->BonusBankEarnAmount));
    if (!BattlePassStore::GetBonusBankCompleted() &&
        BattlePassStore::GetTotalBonusBankValue() >= config->BonusBankLimit) {
        BattlePassStore::SetBonusBankCompleted(true);
        TrackBattlePassBankCompleted();
    }
}

void BattlePass::GiveTierReward(bool isPremium, Rect /*button*/, const BattlePassRewardData& rewardData) {
    // Answers OnGiveTierReward, which GiveReward raises after storing the claim; the claim is not
    // checked again here.
    GrantRewards(ToRewardData(rewardData.RewardPack.Reward.Rewards),
                 isPremium ? grants::kBattlePassPaid : grants::kBattlePassFree);
    for (const BattlePassRewardConfig& line : rewardData.RewardPack.Reward.Rewards) {
        // Frames are also remembered, to be handed to the reward panel when the pass panel closes.
        if (line.ID == "ProfileFrame") _claimedRewards.push_back({"None", {{line.ID, line.Amount}}});
    }
}

void BattlePass::ShowRewarded(std::string /*placement*/, Rect /*button*/, Action onFinished, Action onSkipped) {
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    Service<IAdsAPI>()->WatchRewardedAds(level, SkipTierVideo(), std::move(onFinished), std::move(onSkipped));
}

Routine BattlePass::SettleClosedEdition() {
    // Both are read before paying, because the panel still needs the amounts after the debt is
    // settled.
    const int bank = BattlePassStore::GetOwedBonusBank();
    std::vector<RewardWrapperData> owed = OwedRewards();
    if (bank <= 0 && owed.empty()) co_return;
    // Everything is paid in this frame; the panel that follows only shows it.
    if (bank > 0) {
        GrantReward({"Coin", bank}, grants::kBattlePassBank);
        TrackBattlePassBankClaimed(bank);
        BattlePassStore::SetOwedBonusBank(0);
    }
    PayOwed();
    if (battlePassFinishedPanel) co_await battlePassFinishedPanel->Present(bank, std::move(owed), lastBattlePassSkin_);
}

Routine BattlePass::RunStep() {
    // ShowAnnouncePanel stores the flag, and while it stands the panel is not announced again. A
    // run that announces plays no ticket animation; the waiting tickets are cleared once the
    // panels are closed.
    const bool announce = !BattlePassStore::GetAnnouncePanelShown() && battlePassAnnouncePanel &&
                          SessionStartPopups::ShowDeveloperIntroduction();
    if (announce) {
        co_await ShowAnnouncePanel();
        co_return;
    }
    if (!LastLevelWon() || TicketsToShow() <= 0) co_return;
    // Started without being awaited: the step itself lasts only 0.25 seconds, and the "+N" plays
    // on beside whatever follows.
    StartRoutine(PlayTicketsAnimation());
    co_await Seconds(kAfterTicketsSeconds);
}

Routine BattlePass::PlayTicketsAnimation() {
    const int tickets = TicketsToShow();
    // Cleared before the animation is awaited, so a further step meanwhile does not show the same
    // tickets twice.
    ClearTicketsToShow();
    if (_mainButton) co_await _mainButton->PlusTicketAnim(tickets);
}

Routine BattlePass::ShowAnnouncePanel() {
    _isAnnouncePanelClosed = false;
    battlePassAnnouncePanel->SetEnable(true);
    BattlePassStore::SetAnnouncePanelShown(true);
    // Waits for the pass panel too, should it have been opened meanwhile; HidePanel sets its flag
    // again, and the flag is already true if the panel was not opened.
    co_await Until([this] { return _isAnnouncePanelClosed && _isPanelClosed; });
    ClearTicketsToShow();
    if (_mainButton) _mainButton->CalculateFillAmount();
    SetActiveUI(true);
}

void BattlePass::BattlePassStartPremiumPurchaseProcess() {
    const std::string productId = EventData()->PremiumPassProductID;
    Service<ITrackAPI>()->ProductTapped(productId, _source);
    Service<IAPManager>()->BuyProduct(productId, _source);
}

// In the frame of the purchase the premium pass is stored and activated in full; the screen's walk through the
// unlocked tiers only shows it, so closing the screen early loses nothing.
void BattlePass::OnPurchaseCompleted(const std::string& productId, bool /*restored*/) {
    // The empty check matters when no product is configured: an empty purchase ID would then equal
    // the configured one.
    if (productId != EventData()->PremiumPassProductID || productId.empty()) return;
    TrackBattlePassGoldenTicketActivated(StartDate().ToString(kAnalyticsDate), EndDate().ToString(kAnalyticsDate),
                                         TierCount(), _source);
    CloseIAPPanel();
    OpenIAPCompletedPanel();
    if (!IsActive()) {
        // Paid after the season's end, as a store's sheet left open across it can be: the pass belongs to the season
        // that runs now, which takes it at its start, and is never spent on the one that ended.
        Log::Info("The premium pass was paid after its season ended; the season that runs next takes it");
        // Read back by TakePremiumPaidAfterItsSeason at the next OnRunning. It is committed at
        // once, since this branch leaves before SaveStorage.
        WriteStored(kPremiumForNextSeasonKey, true);
        CommitStored();
        return;
    }
    // Stored first, because GiveReward turns down premium claims while the flag is unset.
    SetPremiumActive(true);
    if (_battlePassPanel) _battlePassPanel->GiveFirstPremiumReward();
    BattlePassStore::ResetPremiumStatus();
    OnPremiumActivated.Raise();
    if (_battlePassPanel) _battlePassPanel->StartActivatePremium();
    Orvanthe::SaveStorage();
}

void BattlePass::BattlePassSystemShowForced() {
    ShowPanel();
    // Starts a fresh list for this opening, so that HidePanel presents only frames claimed since.
    _claimedRewards.clear();
}

void BattlePass::OnClickMainMenuButton() {
    // Taps are ignored until the launchpad has finished its steps; BattlePassSystemShowForced
    // opens the panel without this check.
    if (!LaunchpadStepsCompleted()) return;
    Service<IHapticAPI>()->PlaySoft();
    ShowPanel();
    _claimedRewards.clear();
}

void BattlePass::OnEventOver() {
    HideAllUI();
    // What is left open of the purchase would sell a season that has ended.
    CloseIAPPanel();
}

void BattlePass::HideAllUI() {
    HidePanel();
    SetActiveUI(false);
}

void BattlePass::SetActiveUI(bool status) {
    for (const Ref<ui::Button>& button : showBattlePassPanelButtons) button->SceneObject()->SetActive(status);
}

void BattlePass::HidePanel() {
    _isPanelClosed = true;
    if (_battlePassPanel) _battlePassPanel->SceneObject()->SetActive(false);
    if (_mainButton) _mainButton->CalculateFillAmount();
    if (!_claimedRewards.empty()) {
        // The exchange empties the list as it is handed over, so hiding twice does not present the
        // same frames again.
        Service<RewardPanel>()->GiveReward("REWARDS", std::exchange(_claimedRewards, {}), {}, true);
    }
}

void BattlePass::AddBattlePassPoint(int battlePassPoint) {
    // With every tier unlocked this returns before the event, so the collect icons are not
    // switched on either. Otherwise only the points grow; no tier is unlocked here.
    if (BattlePassStore::GetAllTiersUnlocked()) return;
    BattlePassStore::SetBattlePassPointCount(BattlePassStore::GetBattlePassPointCount() + battlePassPoint);
    OnAddBattlePassPoint.Raise(battlePassPoint);
}

bool BattlePass::GiveReward(Rect buttonRect, int tierIndex, bool isPremium) {
    // The count comes from the tier records, so until InitializePanels has built them each index
    // is refused, which also guards the indexing below.
    if (tierIndex < 0 || tierIndex >= TierCount()) return false;
    if (tierIndex > BattlePassStore::GetLastUnlockedTier()) return false;
    if (isPremium && !BattlePassStore::GetPremiumActive()) return false;
    if (BattlePassStore::GetTierRewardClaimStatus(tierIndex, isPremium)) return false;

    // Stored before the event is raised, so a second claim, even one made by a listener, finds the
    // tier already taken.
    BattlePassStore::SetTierRewardClaimStatus(tierIndex, isPremium);
    BattlePassTierData& tier = _tierDatas[size_t(tierIndex)];
    BattlePassRewardData& reward = isPremium ? tier.PremiumRewardData : tier.FreeRewardData;
    reward.IsCollected = true;
    OnGiveTierReward.Raise(isPremium, buttonRect, reward);
    return true;
}

void BattlePass::OpenInfoPopupPanel(std::string_view /*cameFrom*/) {
    _infoPanel->ShowPopup(false);
}

void BattlePass::ShowPanel() {
    _isPanelClosed = false;
    BattlePassStore::ResetPremiumStatus();
    _battlePassPanel->SceneObject()->SetActive(true);
    _battlePassPanel->OnShown();
    if (!BattlePassStore::GetInfoForceShown()) {
        _infoPanel->ShowPopup(false);
        BattlePassStore::SetInfoForceShown(true);
    }
}

bool BattlePass::IsPanelClosed() const {
    return !_battlePassPanel || !_battlePassPanel->SceneObject()->IsActive();
}

void BattlePass::OpenIAPPanel(std::string source) {
    if (!IsActive()) {
        Log::Info("The premium pass is not sold while no season runs");
        return;
    }
    // Kept until the next opening: the purchase and its tracking, which come later, read it from
    // here.
    _source = std::move(source);
    battlePassIAPPurchasePanel->OpenPanel();
}

void BattlePass::OpenIAPCompletedPanel() {
    _iapCompletedPanel->SetEnable(true);
}

void BattlePass::CloseIAPPanel() {
    battlePassIAPPurchasePanel->ClosePanel();
}

bool BattlePass::IsPremiumActive() const {
    return BattlePassStore::GetPremiumActive();
}

void BattlePass::InitializePanels() {
    const auto config = BattlePassRemoteConfigs::Remote();
    _tierDatas.clear();
    for (int index = 0; index < config->TierCount(); ++index) {
        BattlePassTierData tier{.TierIndex = index};
        // A copy, so later remote values do not reach these records until they are built again.
        tier.FreeRewardData.RewardPack = *config->Tier(index, false);
        tier.FreeRewardData.IsCollected = BattlePassStore::GetTierRewardClaimStatus(index, false);
        tier.PremiumRewardData.RewardPack = *config->Tier(index, true);
        tier.PremiumRewardData.IsCollected = BattlePassStore::GetTierRewardClaimStatus(index, true);
        _tierDatas.push_back(std::move(tier));
    }
    // The screens are set up last, so TierDatas and TierCount are already filled when they are
    // given the pass.
    _infoPanel->Initialize();
    _skipTierPopupPanel->Initialize(this);
    _battlePassPanel->Initialize(this);
    battlePassIAPPurchasePanel->Initialize(this);
    _iapCompletedPanel->Initialize();
}

}  // namespace game
