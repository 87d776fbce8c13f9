/*
 * Runs the pass screen: a list of tiers, a progress bar and the unlocking of tiers paid for with
 * points. Initialize wires it up and must come before OnShown, which sets the starting picture and
 * leads into UpdatePanel. From there FillProgressBar moves the bar, UpdateTier waits for it and
 * UnlockNextTier stores the new tier. _activePointCount is the count the bar shows; the difference
 * from the stored count is what remains to be animated.
 */
#include "events/battle_pass/BattlePassPanel.h"

#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "events/battle_pass/BattlePassBonusBank.h"
#include "events/battle_pass/BattlePassPopups.h"
#include "events/battle_pass/BattlePassRowView.h"
#include "events/battle_pass/BattlePassStore.h"

namespace game {

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kBeforeUnlockSeconds = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kPremiumStartSeconds = 0.175f;
constexpr float kPremiumStepSeconds = 0.35f;
// Empty rows added after the last tier, so 30 tiers give a list of 32 rows.
constexpr int kBankRows = 2;

}  // namespace

// Zero until Initialize has set the controller, which keeps the range checks built on it valid.
int BattlePassPanel::TierCount() const {
    return controller_ ? controller_->TierCount() : 0;
}

// Follows the stored tier, so its result changes as soon as SetLastUnlockedTier is called.
int BattlePassPanel::NextCost() const {
    return BattlePassRemoteConfigs::Remote()->GetNextTierUnlockCurrencyCount(BattlePassStore::GetLastUnlockedTier() +
                                                                             1);
}

void BattlePassPanel::Initialize(Ref<BattlePass> controller) {
    controller_ = std::move(controller);
    _activePointCount = BattlePassStore::GetBattlePassPointCount();
    exitButton->onClick.Add(this, [this] { controller_->HidePanel(); });
    unlockPremiumButton->onClick.Add(this, [this] { controller_->OpenIAPPanel("main_menu_button"); });
    infoButton->onClick.Add(this, [this] { controller_->OpenInfoPopupPanel("info_button"); });
    progressBarButton->onClick.Add(this, [this] { controller_->OpenInfoPopupPanel("progress_bar"); });
    controller_->OnSkipTier.Add(this, &BattlePassPanel::SkipTier);
    list->onDragBegan.Add(this, [this] {
        controller_->OnScrollerScrolled.Raise();
        ControlAllRowsInfoBubbles(false);
    });

    countdown->Initialize(controller_->Entry()->UseLocalTime);
    countdown->SetEndTime("battlepass_main_panel", controller_->EndDate(), {});
    bonusBank->Initialize();

    _cells.clear();
    list->makeRow = [this](Ref<Object> content) {
        const Ref<BattlePassRowView> row = Instantiate(buildRow, ui::Node(content));
        // Collects the row views the list asks for, so that info bubbles can be closed on all of
        // them. Its order says nothing about tiers; RowOf finds the row of a tier.
        _cells.push_back(row);
        return row->SceneObject();
    };
    list->bindRow = [this](Ref<Object> object, int index) {
        const auto row = object->Find<BattlePassRowView>();
        if (index >= TierCount()) return row->ShowEmpty();
        row->SetData(controller_, controller_->TierDatas()[size_t(index)], BattlePassStore::GetLastUnlockedTier(),
                     index);
    };
    list->SetCount(TierCount() + kBankRows);
    if (BattlePassStore::GetPremiumActive() && !BattlePassStore::GetTierRewardClaimStatus(0, true)) {
        GiveFirstPremiumReward();
    }
}

// Marks tier 0's premium reward as collected in the store and in the loaded tier data, so rows
// bound later agree with the store. No reward is granted here.
void BattlePassPanel::GiveFirstPremiumReward() {
    BattlePassStore::SetTierRewardClaimStatus(0, true);
    if (!controller_->TierDatas().empty()) controller_->TierDatas().front().PremiumRewardData.IsCollected = true;
}

void BattlePassPanel::OnShown() {
    const auto config = BattlePassRemoteConfigs::Remote();
    const int last = BattlePassStore::GetLastUnlockedTier();
    // Tiers beyond the next one that the tickets reach are applied at once; the next one is left to the animation.
    int points = BattlePassStore::GetBattlePassPointCount();
    int reached = 0;
    while (last + reached + 1 < TierCount() && points >= config->GetNextTierUnlockCurrencyCount(last + reached + 1)) {
        points -= config->GetNextTierUnlockCurrencyCount(last + reached + 1);
        ++reached;
    }
    // A single reached tier is not stored here, so that FillProgressBar can play its unlock. From
    // two on, all are applied without animation: with 25 points and costs of 10, 10 and 20, two
    // tiers are unlocked and 5 points stay.
    if (reached >= 2) {
        BattlePassStore::SetBattlePassPointCount(points);
        BattlePassStore::SetLastUnlockedTier(last + reached);
        for (int tier = last + 1; tier <= last + reached; ++tier) {
            TrackBattlePassTierUnlocked(tier);
        }
        _activePointCount = points;
    }

    const int next = BattlePassStore::GetLastUnlockedTier() + 1;
    // Covers the loop above ending on the last tier: with 30 tiers, numbered 0 to 29, next is then
    // 30.
    if (next >= TierCount()) BattlePassStore::SetAllTiersUnlocked(true);
    nextTierLabel->SetText(std::to_string(next));
    if (BattlePassStore::GetAllTiersUnlocked()) {
        const int need = std::max(config->BonusBankEarnTicketNeed, 1);
        progressBar->SetFill(float(BattlePassStore::GetCurrentBonusBankValue()) / float(need));
        progressBar->label->SetText(fmt::format("{}/{}", BattlePassStore::GetCurrentBonusBankValue(), need));
        nextTierHolder->SetActive(false);
    } else {
        const int cost = std::max(NextCost(), 1);
        // Starts from the count shown before, not the stored one. If 4 of 10 was shown and 7 are
        // stored, the bar opens at 0.4 and FillProgressBar moves it to 0.7.
        progressBar->SetFill(std::min(float(_activePointCount) / float(cost), 1.f));
        SetBarText(_activePointCount, cost);
        nextTierHolder->SetActive(true);
    }
    const bool premium = BattlePassStore::GetPremiumActive();
    unlockPremiumButton->SceneObject()->SetActive(!premium);
    premiumUnlocked->SetActive(premium);
    bankBadge->SetActive(BattlePassStore::GetAllTiersUnlocked());
    bankBadgeAmount->SetText(std::to_string(config->BonusBankEarnAmount));

    if (_firstTimeShown) {
        _firstTimeShown = false;
        StartRoutine(UpdatePanelNextFrame());
    } else {
        UpdatePanel();
    }
}

Routine BattlePassPanel::UpdatePanelNextFrame() {
    co_await NextFrame();
    UpdatePanel();
}

void BattlePassPanel::SetBarText(int points, int cost) {
    // Surplus points are not shown: 12 points at a cost of 10 read "10/10".
    progressBar->label->SetText(fmt::format("{}/{}", std::min(points, cost), cost));
}

void BattlePassPanel::UpdatePanel() {
    list->Reload();
    ControlCollectedRewards();
    const int points = BattlePassStore::GetBattlePassPointCount();
    // The second test matters when the count has not changed, as on a first showing: Initialize
    // copied the stored 12 points, yet at a cost of 10 a tier is still due.
    if (!BattlePassStore::GetAllTiersUnlocked() && (points != _activePointCount || points >= NextCost())) {
        FillProgressBar();
    }
    ControlAllRowsInfoBubbles(false);
}

void BattlePassPanel::ControlCollectedRewards() {
    // Zero seconds sets the offset directly, so the list opens at the last unlocked tier without
    // scrolling.
    JumpTo(BattlePassStore::GetLastUnlockedTier(), 0);
}

void BattlePassPanel::FillProgressBar() {
    const int points = BattlePassStore::GetBattlePassPointCount();
    const int cost = std::max(NextCost(), 1);
    // The bar is animated only when the count has not dropped; the text is updated either way.
    if (points >= _activePointCount) {
        const Ref<kit::Bar> bar = progressBar;
        Tween::Value<float>(bar, bar->Fill(), std::min(float(points) / float(cost), 1.f), kFillSeconds,
                            [bar](float fill) { bar->SetFill(fill); });
    }
    SetBarText(points, cost);
    _activePointCount = points;
    // On an inactive panel the unlock is not started. The points stay stored, and the next
    // UpdatePanel finds them again.
    if (points >= cost && SceneObject()->IsActive()) StartRoutine(UpdateTier());
}

Routine BattlePassPanel::UpdateTier() {
    // As long as the bar's fill, so the bar is full before UnlockNextTier empties it.
    co_await Seconds(kBeforeUnlockSeconds);
    UnlockNextTier(true);
}

// The tier and the points are stored together in this frame, so a kill during the row's animation loses neither.
void BattlePassPanel::UnlockNextTier(bool spendPoints) {
    const int last = BattlePassStore::GetLastUnlockedTier();
    // On the last tier nothing is spent or changed, for a skip as well.
    if (last + 1 >= TierCount()) return;
    // Must be read before the new tier is stored, since NextCost() would then give the following
    // tier's price.
    const int cost = std::max(NextCost(), 1);
    if (spendPoints) {
        // With 12 points and a cost of 10, 2 are kept and stored. If the next tier costs 20, the
        // bar then runs from 0 to 0.1 and reads "2/20". A skipped tier leaves points and bar
        // alone.
        _activePointCount -= cost;
        BattlePassStore::SetBattlePassPointCount(_activePointCount);
    }
    BattlePassStore::SetLastUnlockedTier(last + 1);
    if (last + 1 >= TierCount() - 1) BattlePassStore::SetAllTiersUnlocked(true);

    if (spendPoints) {
        const int nextCost = std::max(NextCost(), 1);
        const Ref<kit::Bar> bar = progressBar;
        bar->SetFill(0);
        Tween::Value<float>(bar, 0.f, std::min(float(_activePointCount) / float(nextCost), 1.f), kFillSeconds,
                            [bar](float fill) { bar->SetFill(fill); });
        SetBarText(_activePointCount, nextCost);
    }
    // The list may have no row object for this tier, or an inactive one; the follow-up then runs
    // at once instead of after the row's animation.
    if (const auto row = RowOf(last + 1); row && row->SceneObject()->IsActive()) {
        row->UnlockTier([this, spendPoints] { OnUnlocked(spendPoints); });
    } else {
        OnUnlocked(spendPoints);
    }
    if (BattlePassStore::GetAllTiersUnlocked()) ShowAllUnlocked();
}

void BattlePassPanel::ShowAllUnlocked() {
    progressBar->label->SetText("Completed");
    const Ref<kit::Bar> bar = progressBar;
    Tween::Value<float>(bar, bar->Fill(), 1.f, kFillSeconds, [bar](float fill) { bar->SetFill(fill); });
    nextTierHolder->SetActive(false);
    controller_->OnAllTiersUnlocked.Raise();
}

// Runs after the tier is stored, so `last` is the tier just unlocked. Only tiers paid with points
// are tracked here.
void BattlePassPanel::OnUnlocked(bool spendPoints) {
    const int last = BattlePassStore::GetLastUnlockedTier();
    if (spendPoints) TrackBattlePassTierUnlocked(last);
    JumpTo(last, kJumpSeconds);
    // RowOf returns null past the last tier, so the final unlock has no next row to mark.
    if (const auto row = RowOf(last + 1)) row->FillBorders();
    nextTierLabel->SetText(std::to_string(last + 1));
    // Skipped once all tiers are unlocked, so a late row animation does not overwrite "Completed".
    if (!BattlePassStore::GetAllTiersUnlocked()) SetBarText(_activePointCount, std::max(NextCost(), 1));
}

void BattlePassPanel::SkipTier() {
    UnlockNextTier(false);
}

void BattlePassPanel::StartActivatePremium() {
    unlockPremiumButton->SceneObject()->SetActive(false);
    premiumUnlocked->SetActive(true);
    if (SceneObject()->IsActive()) StartRoutine(ActivatePremium());
}

// Scrolls through the tiers from 0 to the last unlocked one. Each wait equals the scroll time, so
// one step ends before the next starts: with tier 4 as the last, five steps take 1.75 seconds
// after the 0.175 second start.
Routine BattlePassPanel::ActivatePremium() {
    JumpTo(0, 0);
    co_await Seconds(kPremiumStartSeconds);
    for (int tier = 0; tier <= BattlePassStore::GetLastUnlockedTier(); ++tier) {
        JumpTo(tier, kPremiumStepSeconds);
        co_await Seconds(kPremiumStepSeconds);
    }
}

// Leaves the clicked row's own bubbles as they are and closes those of the other rows.
void BattlePassPanel::TierInfoClicked(const BattlePassRowView* row) {
    for (const auto& cell : _cells) {
        if (cell.Get() != row) cell->ControlInfoBubbles(false);
    }
}

void BattlePassPanel::ControlAllRowsInfoBubbles(bool value) {
    for (const auto& cell : _cells) cell->ControlInfoBubbles(value);
}

// Gives null for a tier out of range, including the empty rows at the end, and for a tier without
// a row object, so callers must test the result.
Ref<BattlePassRowView> BattlePassPanel::RowOf(int tier) const {
    if (tier < 0 || tier >= TierCount()) return {};
    const Ref<Object> row = list->RowObject(tier);
    return row ? row->Find<BattlePassRowView>() : Ref<BattlePassRowView>();
}

void BattlePassPanel::JumpTo(int tier, float seconds) {
    // Keeps the target on a tier row, never an empty one at the end. The inner max gives 0 for an
    // empty pass, as std::clamp needs an upper bound no lower than its lower one.
    const int row = std::clamp(tier, 0, std::max(TierCount() - 1, 0));
    if (seconds <= 0) return list->SetOffset(list->OffsetOfRow(row));
    list->ScrollToRow(row, seconds).Ease(Ease::Linear);
}

}  // namespace game
