/*
 * Keeps the event's stored progress and its panel in step. A machine's last video arrives in
 * TierSpun, which writes the progress, grants the prize and pays the checkpoints reached, queueing
 * their chests for display. TierClaimed follows once the prize has floated: it unlocks the next
 * machine, flies the points, grows the bar and then shows the queued chests. OnRunning rebuilds
 * the panel from the stored values, and RunStep shows chests still queued before it may open the
 * panel by itself.
 */
#include "events/lucky_slot/LuckySlotManager.h"

#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/TaskProgress.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "events/lucky_slot/LuckySlotAnalytics.h"
#include "events/lucky_slot/LuckySlotPrefs.h"
#include "events/lucky_slot/LuckySlotTier.h"
#include "events/lucky_slot/LuckySlotTierLastRewardData.h"
#include "events/lucky_slot/LuckySlotViews.h"
#include "events/progress_bar/EventBar.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardPanel.h"

namespace game {

namespace {

constexpr std::string_view kAnalyticsDate = "yyyy-MM-dd";
constexpr float kFillSeconds = 0.5f;
constexpr float kPanelPulseSeconds = 0.125f;
constexpr float kLastCheckpointInset = 20;
constexpr int kMaxFlyingPoints = 6;
// Six points leave 0.08 s apart, so the last one lands 5 * 0.08 + 0.6 = 1 s after the first
// leaves.
constexpr float kPointFlySeconds = 0.6f;
constexpr float kPointStagger = 0.08f;

}  // namespace

std::shared_ptr<LuckySlotConfig> LuckySlotManager::Config() const {
    return LuckySlotConfig::Remote();
}

// The maximum is the stored copy, which OnRunning brings in line with the config. Points may
// overshoot it: 6 points on a bar of 5 still count as completed.
bool LuckySlotManager::IsEventCompleted() const {
    return LuckySlotPrefs::GetLuckySlotTotalPoint() >= LuckySlotPrefs::GetLuckySlotBarMaxValue();
}

// The stored tier counts the machines already spun, which is also the index of the next one to
// play. With three machines, 3 means that none is left.
bool LuckySlotManager::AreTiersCompleted() const {
    return LuckySlotPrefs::GetCurrentLuckySlotTier() >= int(Config()->TierDatas.size());
}

DateTime LuckySlotManager::StoredEndDate() const {
    return LuckySlotPrefs::GetLuckySlotEndDate();
}

void LuckySlotManager::StoreEndDate(DateTime endDate) {
    LuckySlotPrefs::SetLuckySlotEndDate(endDate);
}

// Works from the stored progress, so it has to run before that progress is reset. The checkpoint
// tier is the index of the last one paid, -1 for none, hence the + 1. The percentage can pass 100:
// 6 points of 5 report 120. A maximum of 0 reports 0 instead of dividing by it.
void LuckySlotManager::FinishEdition(DateTime end) {
    const int total = LuckySlotPrefs::GetLuckySlotTotalPoint();
    const int max = LuckySlotPrefs::GetLuckySlotBarMaxValue();
    TrackLuckySlotFinished(end.ToString(kAnalyticsDate), total, LuckySlotPrefs::GetLuckySlotCurrentCheckpointTier() + 1,
                           max > 0 ? double(total) / double(max) * 100 : 0);
}

void LuckySlotManager::StartNewEdition(DateTime /*oldEnd*/) {
    TrackLuckySlotStarted(StartDate().ToString(kAnalyticsDate));
    LuckySlotPrefs::ResetLuckySlotPrefs();
}

void LuckySlotManager::CloseEdition() {
    FinishStoredEdition();
}

// Boundaries lie on a grid counted from the edition's start, not from the last reset. With a
// period of 12 hours and 30 hours elapsed, the loop tries 12, 24 and 36 and returns the start plus
// 36 hours. A period of 0 or less skips the loop, resets nothing and returns the start date.
DateTime LuckySlotManager::SetTiersResetTime() {
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    // Enough steps for the shortest period of one hour: 30 hours elapsed need 31 steps to get past
    // now, and the limit is 32.
    const int limit = int((now - StartDate()).TotalHours()) + 2;
    // A period beyond a year resets nothing within an edition, and would reach past the calendar's end.
    const int period = std::min(Config()->ResetTiersHour, 366 * 24);
    DateTime boundary = StartDate();
    bool found = false;
    for (int step = 0; step < limit && period > 0; ++step) {
        boundary = boundary.AddHours(period);
        if (boundary > now) {
            found = true;
            break;
        }
    }
    // The stored boundary marks the period that the machines belong to. A relaunch within the same
    // period finds an equal date and leaves them alone; a new period resets them once.
    if (found && boundary != LuckySlotPrefs::GetLuckySlotResetTiersDate()) {
        LuckySlotPrefs::ResetLuckySlotTiers();
        LuckySlotPrefs::SetLuckySlotResetTiersDate(boundary);
    }
    return boundary;
}

void LuckySlotManager::OnRunning() {
    const auto config = Config();
    const Ref<LuckySlotManager> self = this;
    // Comes before the machines are built, because each one reads its stored state in Initialize
    // and must see it after any reset.
    const DateTime boundary = SetTiersResetTime();
    if (countdownText) {
        countdownText->Initialize(Entry()->UseLocalTime);
        countdownText->SetEndTime("lucky_slot_reset_time", EndDate(), {});
    }
    if (tiersResetText) {
        tiersResetText->Initialize(Entry()->UseLocalTime);
        // This countdown carries the callback that resets the machines; the ones on the machines
        // themselves are given an empty action.
        tiersResetText->SetEndTime("lucky_slot_manager_tiers_reset_time", boundary,
                                   [this] { OnTiersResetTimeFinished(); });
    }
    if (buildTier && tierParent) {
        for (int index = 0; index < int(config->TierDatas.size()); ++index) {
            const Ref<LuckySlotTier> tier = buildTier(tierParent);
            tier->SceneObject()->SetName(fmt::format("LuckySlotTier{}", index + 1));
            tier->SceneObject()->SetActive(true);
            tier->Initialize(self, config->TierDatas[size_t(index)], index, boundary);
            tiers_.push_back(tier);
        }
    }

    const int max = config->BarData.MaxValue();
    if (max != LuckySlotPrefs::GetLuckySlotBarMaxValue()) LuckySlotPrefs::SetLuckySlotBarMaxValue(max);
    // Width of one point: a bar 750 long with a maximum of 5 gives 150. It must be set before the
    // checkpoints are placed and the fill is drawn, since both multiply by it.
    barStep_ = max > 0 ? barLength / float(max) : 0;
    // What the points reached and was never paid, as by a game closed during the last spin's float, is paid now.
    PayReachedCheckpoints();

    if (buildCheckpoint && checkpointParent) {
        const auto& points = config->BarData.CheckPointDatas;
        for (int index = 0; index < int(points.size()); ++index) {
            const Ref<LuckySlotBarCheckPoint> checkpoint = buildCheckpoint(checkpointParent);
            checkpoint->SceneObject()->SetName(fmt::format("LuckySlotChest{}", index + 1));
            checkpoint->SceneObject()->SetActive(true);
            checkpoint->Initialize(self, points[size_t(index)]);
            // Reads the index that PayReachedCheckpoints may just have moved, so a chest paid
            // during this start already appears as claimed.
            checkpoint->SetClaimed(LuckySlotPrefs::GetLuckySlotCurrentCheckpointTier() >= index);
            // The last chest is pulled in from the bar's end: at 150 a point, a value of 5 is
            // placed at 750 - 20 = 730.
            const float inset = index == int(points.size()) - 1 ? kLastCheckpointInset : 0;
            ui::Node(checkpoint).Anchor(ui::kMiddleLeft).At(barStep_ * float(points[size_t(index)].Value) - inset, 0);
            checkpoints_.push_back(checkpoint);
        }
    }
    SetBarFill(0);
    if (tapCatcher) tapCatcher->onClick.Add(this, &LuckySlotManager::CloseAllCheckPointInfoPanels);
    if (infoPopup) infoPopup->Initialize();
    if (infoButton) {
        infoButton->onClick.Add(this, [this] {
            infoPopup->ShowPopup();
            TrackLuckySlotInfoTapped();
        });
    }
    if (mainButton) {
        mainButton->OnTap([this] {
            OnMainButtonClicked();
            return true;
        });
        // Shown while the event runs and its bar is not full.
        mainButton->Run("lucky_slot_main_button", EndDate(), Entry()->UseLocalTime,
                        {.wanted = [this] { return IsActive() && !IsEventCompleted(); },
                         .update = [this] { mainButton->countdown->SceneObject()->SetActive(!IsEventCompleted()); },
                         .ended = [this] { EventOver(); }});
    }
    if (closeButton) closeButton->onClick.Add(this, &LuckySlotManager::HidePanel);
}

// Draws the stored points, at once for 0 seconds and as a tween otherwise. The stored total may
// already be ahead of the bar on screen, because points are saved before they fly.
void LuckySlotManager::SetBarFill(float seconds) {
    if (!barFill) return;
    const int total = LuckySlotPrefs::GetLuckySlotTotalPoint();
    float width = std::min(barStep_ * float(total), barLength);
    // A single point is drawn wider than its share: at 150 a point it gets 150 + 90 = 240. Two
    // points get the plain 300.
    if (total == 1) width += 0.6f * barStep_;
    barFill->SetActive(width > 0);
    if (seconds <= 0) {
        ui::Node(barFill).Size(width, barFill->Size().y);
    } else {
        Tween::Resize(barFill, {width, barFill->Size().y}, seconds);
    }
}

// Can be called at any time, as the stored index keeps a paid checkpoint from being paid again.
// With checkpoints at 5, 10 and 15, none paid and 11 points, it pays the first two and stores
// index 1. Only the highest paid index is remembered, so the config's values have to rise along
// the list.
void LuckySlotManager::PayReachedCheckpoints() {
    // Held in a local because the list below is a reference into it.
    const auto config = Config();
    const auto& points = config->BarData.CheckPointDatas;
    const int total = LuckySlotPrefs::GetLuckySlotTotalPoint();
    int last = LuckySlotPrefs::GetLuckySlotCurrentCheckpointTier();
    std::vector<int> paid;
    for (int index = last + 1; index < int(points.size()); ++index) {
        if (points[size_t(index)].Value <= total) paid.push_back(index);
    }
    if (paid.empty()) return;
    // The index moves before the grants, so any later call starts behind these checkpoints.
    LuckySlotPrefs::SetLuckySlotCurrentCheckpointTier(std::max(last, paid.back()));
    for (int index : paid) {
        const RewardWrapperData& chest = points[size_t(index)].RewardData;
        // The copy for the reward panel takes just the lines whose ID could be read, so the panel
        // shows what was granted. A chest left with no such line is not queued.
        RewardWrapperData shown{chest.ChestType, {}};
        for (const RewardData& line : chest.Rewards) {
            const auto type = TryReadRewardUIType(line.ID);
            if (!type) continue;
            GiveReward(*type, line.Amount);
            shown.Rewards.push_back(line);
            TrackLuckySlotBarRewardClaimed(NameOf(*type), line.Amount);
        }
        if (!shown.Rewards.empty()) barRewardsToShow_.push_back(std::move(shown));
    }
}

void LuckySlotManager::GiveReward(RewardUIType type, int amount) {
    GrantReward({std::string(NameOf(type)), amount}, grants::kLuckySlot);
}

// Runs without waiting for any animation. The points must be stored before PayReachedCheckpoints,
// which reads the total back from the preferences.
void LuckySlotManager::TierSpun(const LuckySlotTier& tier, const RewardData& prize) {
    const auto config = Config();
    const int index = tier.Index();
    // In storage this opens the next machine at once; on screen its lock stays until TierClaimed
    // calls UnlockTier.
    LuckySlotPrefs::SetCurrentLuckySlotTier(index + 1);
    LuckySlotPrefs::SetLuckySlotTierLastRewardDatas(index, {tier.LastCells()});
    const int before = LuckySlotPrefs::GetLuckySlotTotalPoint();
    LuckySlotPrefs::SetLuckySlotTotalPoint(before + tier.EarnBarPoint());
    // A prize whose ID cannot be read grants nothing, while the machine still counts as spun and
    // its points still count.
    if (const auto type = TryReadRewardUIType(prize.ID)) {
        GiveReward(*type, prize.Amount);
        TrackLuckySlotRWRewardClaimed(NameOf(*type), prize.Amount);
    }
    ReportTaskProgress("LuckySpin");
    PayReachedCheckpoints();

    TrackLuckySlotCollectibleClaimed(index + 1, tier.EarnBarPoint());
    const int max = LuckySlotPrefs::GetLuckySlotBarMaxValue();
    // Comparing both sides of the addition tracks completion once: going from 4 to 6 on a bar of 5
    // crosses the maximum, going from 6 to 8 does not.
    if (before < max && LuckySlotPrefs::GetLuckySlotTotalPoint() >= max) TrackLuckySlotBarCompleted();
    if (index == int(config->TierDatas.size()) - 1) TrackLuckySlotTiersCompleted();
}

// Grants nothing itself. The balances changed in TierSpun, and the hub events here let the
// displays catch up now that the prize has been seen.
void LuckySlotManager::TierClaimed(const Ref<LuckySlotTier>& tier, RewardUIType type, Ref<Object> collectibleIcon) {
    const int next = tier->Index() + 1;
    if (next < int(tiers_.size())) tiers_[size_t(next)]->UnlockTier();
    switch (type) {
        case RewardUIType::Coin: Hub().OnUpdateCoinsUI.Raise(); break;
        case RewardUIType::UnlimitedLives: Hub().OnUpdateLivesUI.Raise(); break;
        case RewardUIType::UndoBooster:
        case RewardUIType::AddSlotBooster:
        case RewardUIType::PickPassengerBooster:
        case RewardUIType::DoubleBusBooster: Hub().OnBoosterRewardEarned.Raise(); break;
        case RewardUIType::MultiplyRewards:
            Hub().OnBoosterRewardEarned.Raise();
            Hub().OnUpdateMultiplyRewardPlayButtonUI.Raise();
            break;
        default: break;
    }
    const Ref<LuckySlotManager> self = this;
    const auto arrived = [self, tier] {
        tier->CloseCollectibleUI();
        self->SetBarFill(kFillSeconds);
        // Waits as long as the fill takes, so chests turn claimed and the reward panel opens after
        // the bar has reached them.
        Tween::After(self, kFillSeconds, [self] {
            for (size_t i = 0; i < self->checkpoints_.size(); ++i) {
                self->checkpoints_[i]->SetClaimed(LuckySlotPrefs::GetLuckySlotCurrentCheckpointTier() >= int(i));
            }
            self->StartRoutine(self->PresentBarRewards());
        });
    };
    // The points fly from the machine to the bar; the bar grows as the first one arrives.
    const int count = std::min(std::clamp(tier->EarnBarPoint(), 0, kMaxFlyingPoints), int(flyingPoints.size()));
    // With nothing to fly, the arrival runs straight away; otherwise the bar would not grow and
    // the queued chests would stay unshown here.
    if (count == 0 || !collectibleIcon || !barFill) return arrived();
    const Vec3 from = collectibleIcon->Position();
    const Vec3 to = barFill->Position() + Vec3(barFill->Size().x / 2, 0, 0);
    for (int i = 0; i < count; ++i) {
        const Ref<Object> point = flyingPoints[size_t(i)];
        point->SetPosition(from);
        point->SetLocalScale(1.f);
        point->SetActive(true);
        const float delay = kPointStagger * float(i);
        Tween::Scale(point, 0.7f, kPointFlySeconds).Delay(delay);
        Tween::Move(point, to, kPointFlySeconds).Delay(delay).Ease(Ease::InBack).OnComplete([point, i, arrived] {
            point->SetActive(false);
            // The first icon alone triggers the arrival, so the fill and the chests start once
            // however many fly.
            if (i == 0) arrived();
        });
    }
}

Routine LuckySlotManager::PresentBarRewards() {
    if (barRewardsToShow_.empty()) co_return;
    const auto panel = Service<RewardPanel>();
    // The queue is emptied before the first wait. TierClaimed and RunStep both start this routine,
    // and a second run during the first finds nothing to show twice.
    for (RewardWrapperData& chest : std::exchange(barRewardsToShow_, {})) {
        // A chest type that is unreadable or None leaves the panel's chest skeleton as it is.
        if (const auto type = ReadRewardUIChestType(chest.ChestType); type && *type != RewardUIChestType::None) {
            panel->ChangeChestSkeleton(*type, fmt::format("chest_{}", int(*type)));
        }
        panel->ShowEventTitle("LuckySlot");
        panel->SetTitleSize(0.6f);
        co_await panel->GiveRewardRoutine("REWARDS", {std::move(chest)}, {}, false);
    }
}

// The stored reset comes first, because the machines rebuild themselves from the stored tier.
void LuckySlotManager::OnTiersResetTimeFinished() {
    SetTiersResetTime();
    for (const Ref<LuckySlotTier>& tier : tiers_) tier->OnResetTimeFinished();
}

// Without a main panel the closed flag stays true, so the wait in RunStep ends at once instead of
// hanging.
void LuckySlotManager::ShowPanel() {
    if (!mainPanel) return;
    panelClosed_ = false;
    mainPanel->SetActive(true);
    if (panel) {
        Tween::Sequence(panel)
            .Append(Tween::Scale(panel, 1.03f, kPanelPulseSeconds))
            .Append(Tween::Scale(panel, 1.f, kPanelPulseSeconds));
    }
    CloseAllCheckPointInfoPanels();
}

void LuckySlotManager::OnMainButtonClicked() {
    openedFromMainButton_ = true;
    TrackLuckySlotOpened();
    ShowPanel();
}

// Refused while a reel turns, since SpinLuckySlot holds the permission back until it stops.
// Setting the closed flag is what releases RunStep.
void LuckySlotManager::HidePanel() {
    if (!canClosePanel_) return;
    panelClosed_ = true;
    if (mainPanel) mainPanel->SetActive(false);
    if (openedFromMainButton_) {
        TrackLuckySlotClosed();
    } else {
        TrackLuckySlotPopupClosed();
    }
    // Points won while the panel was open may have filled the bar, which changes whether the
    // button is wanted.
    if (mainButton) mainButton->Refresh();
}

void LuckySlotManager::CloseAllCheckPointInfoPanels() {
    if (tapCatcher) tapCatcher->SceneObject()->SetActive(false);
    for (const Ref<LuckySlotBarCheckPoint>& checkpoint : checkpoints_) checkpoint->ControlInfoPanel(false);
}

// The tap catcher goes up with the info panel, so the next tap on it closes the panel through
// CloseAllCheckPointInfoPanels.
void LuckySlotManager::OnCheckPointInfoPanelOpened(const Ref<LuckySlotBarCheckPoint>& opened) {
    if (tapCatcher) tapCatcher->SceneObject()->SetActive(true);
    for (const Ref<LuckySlotBarCheckPoint>& checkpoint : checkpoints_) {
        if (checkpoint != opened) checkpoint->ControlInfoPanel(false);
    }
}

// Queued chests come before the completion check: the spin that fills the bar also queues its
// chest, and an early return would skip it.
Routine LuckySlotManager::RunStep() {
    if (!barRewardsToShow_.empty()) co_await PresentBarRewards();
    if (IsEventCompleted() || AreTiersCompleted()) co_return;
    if (!SessionStartPopups::ShowUnlessSuppressed()) co_return;
    if (!Config()->SessionStartForceLand || panelForceLanded_) co_return;
    // Set before showing, so the panel opens by itself at most once in this manager's lifetime.
    panelForceLanded_ = true;
    TrackLuckySlotPopupShown();
    ShowPanel();
    co_await Until([this] { return panelClosed_; });
}

}  // namespace game
