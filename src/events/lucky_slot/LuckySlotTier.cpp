/*
 * Runs one machine from the watch button to the prize. A tap starts a video, and each success
 * raises the stored count; the last one has the manager store and grant the prize before the reel
 * moves. SpinLuckySlot then scrolls to that prize, floats it and reports back through TierClaimed.
 * The spinning flag covers the whole stretch from tap to rest, and a reset falling within it waits
 * until the flag is cleared. The reel draws a long row with a few recycled cell views.
 */
#include "events/lucky_slot/LuckySlotTier.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/ads/IAdsAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/feedback/IHapticAPI.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/RemainingTimeText.h"
#include "core/widgets/SimpleButtonView.h"
#include "events/lucky_slot/LuckySlotAnalytics.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "events/lucky_slot/LuckySlotPrefs.h"
#include "events/lucky_slot/LuckySlotTierLastRewardData.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {

namespace {

constexpr float kSpinDelaySeconds = 0.75f;
constexpr float kAfterStopSeconds = 0.1f;
// With five cells shown, indices 0 to 4, the middle one is 2.
constexpr float kRestCenter = 2;
constexpr int kShownCells = 5;
constexpr float kFloatRise = 150;
constexpr float kFloatSeconds = 2;
constexpr float kFloatFadeDelay = 0.3f;
constexpr float kLockParticleSeconds = 0.5f;
/// The slowing part of a spin: quick at first, then easing onto the prize with a little settle.
const Curve<float> kLastScrollCurve = {
    {0, 0}, {0.7f, 0.93f, Ease::OutCubic}, {0.88f, 1.01f, Ease::InOutSine}, {1, 1, Ease::InOutSine}};

const PoolTemplate kFloatingPrize{"LuckySlotFloatingPrize", [](Ref<Object> parent) -> Target {
                                      const Ref<RewardUI> cell = BuildRewardCell(parent, "FloatingPrize");
                                      cell->Initialize();
                                      return cell;
                                  }};

}  // namespace

// The object's name doubles as the mark of a bound view: LuckySlotReel rebinds any view whose name
// does not start with "Cell ".
void LuckySlotRewardCellView::SetData(Ref<LuckySlotManager> manager, int index, const RewardData& shown) {
    manager_ = std::move(manager);
    index_ = index;
    SceneObject()->SetName(fmt::format("Cell {}", index));
    reward->SceneObject()->SetActive(reward->SetRewardUI(shown.ID, shown.Amount));
}

void LuckySlotRewardCellView::ShowClaimedBG(bool shown) {
    claimedBackground->SetActive(shown);
}

// Floats a pooled copy rather than the cell itself, because the float lasts 2 s while the reel is
// rebound about 0.1 s after it stops.
void LuckySlotRewardCellView::PlayFloatAnim(Action onComplete) {
    const auto pool = Service<SimpleObjectPool>();
    const Ref<RewardUI> copy = pool->GetObject<RewardUI>(kFloatingPrize);
    const Ref<Object> layer = manager_->FloatLayer();
    // Without a copy or a layer the completion still runs, as the next machine's unlock hangs on
    // it.
    if (!copy || !layer) return Call(onComplete);
    copy->SetCopy(*reward);
    const Ref<Object> object = copy->SceneObject();
    object->SetParent(layer, false);
    object->SetPosition(reward->SceneObject()->Position());
    object->SetLocalScale(reward->SceneObject()->LocalScale());
    copy->SetAlpha(1);
    object->SetActive(true);
    Tween::Move(object, object->Position() + Vec3(0, kFloatRise, 0), kFloatSeconds).Ease(Ease::OutQuad);
    Tween::Scale(object, reward->SceneObject()->LocalScale() * 2.f, kFloatSeconds).Ease(Ease::OutQuad);
    // The fade starts at 0.3 s and takes 1.7 s, so it ends together with the float.
    Tween::After(object, kFloatFadeDelay, [copy] { copy->SetAlpha(0, kFloatSeconds - kFloatFadeDelay); });
    Tween::After(object, kFloatSeconds, [pool, object, onComplete = std::move(onComplete)] {
        pool->ReturnObject(object);
        Call(onComplete);
    });
}

void LuckySlotReel::SetCenter(float center) {
    center_ = center;
    const int count = numberOfCells ? numberOfCells() : 0;
    const int first = int(std::floor(center)) - 2;
    for (size_t k = 0; k < cells.size(); ++k) {
        const Ref<LuckySlotRewardCellView>& view = cells[k];
        const int index = first + int(k);
        const bool shown = index >= 0 && index < count;
        view->SceneObject()->SetActive(shown);
        if (!shown) continue;
        if (view->Index() != index || !view->SceneObject()->Name().starts_with("Cell ")) bindCell(*view, index);
        view->SceneObject()->SetAnchoredPosition({0, (center - float(index)) * cellSize});
    }
}

// Needed whenever the row's contents change under the same indices, which SetCenter alone would
// not notice.
void LuckySlotReel::Reload() {
    for (const Ref<LuckySlotRewardCellView>& view : cells) view->SceneObject()->SetName("Unbound");
    SetCenter(center_);
}

Ref<LuckySlotRewardCellView> LuckySlotReel::ViewOf(int index) const {
    for (const Ref<LuckySlotRewardCellView>& view : cells) {
        // Hidden views keep their last index, so the active check keeps a stale one from matching.
        if (view->SceneObject()->IsActive() && view->Index() == index) return view;
    }
    return {};
}

void LuckySlotTier::Initialize(Ref<LuckySlotManager> manager, LuckySlotRewardTierConfig config, int index,
                               DateTime resetTime) {
    manager_ = std::move(manager);
    config_ = std::move(config);
    index_ = index;
    watchButton->button->SceneObject()->SetName(fmt::format("LuckySlotWatch{}", index + 1));
    // Has to be known before BuildReel, which chooses between the stored cells and a fresh row by
    // it.
    claimed_ = index_ < LuckySlotPrefs::GetCurrentLuckySlotTier();
    BuildReel();
    reelView->numberOfCells = [this] { return NumberOfCells(); };
    reelView->bindCell = [this](LuckySlotRewardCellView& view, int cell) {
        view.SetData(manager_, cell, reel_[size_t(cell)]);
        // On a spun machine the background marks the four cells around the prize, which rests at
        // index 2.
        view.ShowClaimedBG(claimed_ && cell != kShownCells / 2);
    };
    reelView->SetCenter(kRestCenter);
    reelView->Reload();
    ArmWatchButton();
    Refresh();
    resetText->Initialize(manager_->Entry()->UseLocalTime);
    resetText->SetEndTime(fmt::format("tier_reset_time{}", index_), resetTime, {});
    initialized_ = true;
}

// A spun machine shows the cells saved by its spin. Otherwise the showcase cells come first and
// weighted draws fill the rest, so the prize is already settled here, before any video is watched.
// A config without prizes yields blank cells, which keeps the row at its full length.
void LuckySlotTier::BuildReel() {
    reel_.clear();
    if (claimed_) {
        reel_ = LuckySlotPrefs::GetLuckySlotTierLastRewardDatas(index_).LastRewards;
        return;
    }
    for (int cell = 0; cell < reelLength; ++cell) {
        if (cell < int(config_.ShowcaseRewardDatas.size())) {
            reel_.push_back(config_.ShowcaseRewardDatas[size_t(cell)]);
        } else if (const LuckySlotRewardConfig* pick = GetRandomRewardConfig()) {
            reel_.push_back({pick->RewardID, pick->Amount});
        } else {
            reel_.push_back({});
        }
    }
}

// Weights need not add up to 100. With 20, 30 and 50 and a random value of 0.4, the roll is 40;
// the running sum goes 20, 50 and stops at the second prize.
const LuckySlotRewardConfig* LuckySlotTier::GetRandomRewardConfig() const {
    const auto& prizes = config_.RewardDatas;
    if (prizes.empty()) return nullptr;
    float total = 0;
    for (const LuckySlotRewardConfig& prize : prizes) total += prize.Probability;
    const float roll = total * Random::Game().Value();
    float sum = 0;
    for (const LuckySlotRewardConfig& prize : prizes) {
        sum += prize.Probability;
        if (sum >= roll) return &prize;
    }
    // Reached when rounding leaves the sum just short of the roll.
    return &prizes.front();
}

// In a row of 20 the prize is cell 17 and the saved cells are 15 to 19, which puts the prize at
// index 2, the resting centre. A row shorter than five is returned whole.
std::vector<RewardData> LuckySlotTier::LastCells() const {
    const int length = NumberOfCells();
    if (length < kShownCells) return reel_;
    return {reel_.end() - kShownCells, reel_.end()};
}

void LuckySlotTier::ArmWatchButton() {
    watchButton->RenderWithText("<sprite=video> Watch", [this] { OnRWButtonClicked(); });
}

// Compares the stored tier with this machine's index: with 1 stored, machine 0 is spun, 1 is open
// and 2 is locked. The button and the grey state follow the claimed flag instead, which trails the
// stored tier until the reel has stopped.
void LuckySlotTier::Refresh() {
    const int stored = LuckySlotPrefs::GetCurrentLuckySlotTier();
    const int watched = LuckySlotPrefs::GetCurrentLuckySlotTierRWCount(index_);
    watchButton->SceneObject()->SetActive(!claimed_);
    remainingText->SetText(
        fmt::format("{}/{}", std::max(config_.WatchRewardedCount - watched, 0), config_.WatchRewardedCount));
    remainingParent->SetActive(!claimed_);
    lock->SetActive(stored < index_);
    greyButton->SetActive(claimed_);
    unlocked_ = stored == index_;
    pointText->SetText(fmt::format("x{}", config_.EarnBarPoint));
    pointParent->SetActive(!claimed_ && config_.EarnBarPoint > 0);
}

void LuckySlotTier::OnRWButtonClicked() {
    manager_->CloseAllCheckPointInfoPanels();
    // The spinning flag also turns away a second tap while a video is pending. The button is armed
    // again because the tap led nowhere.
    if (!unlocked_ || !manager_->IsActive() || spinning_) {
        ArmWatchButton();
        Refresh();
        return;
    }
    TrackLuckySlotRWButtonTapped(index_ + 1, config_.WatchRewardedCount);
    // Raised before the video starts, so a reset that comes due while it plays is put off.
    spinning_ = true;
    const Ref<LuckySlotTier> self = this;
    Service<IAdsAPI>()->WatchRewardedAds(
        Service<ILevelBasedGameplayAPI>()->CurrentLevel(), RewardedVideoSource::lucky_slot,
        [self] {
            if (self) self->OnRWSuccess();
        },
        [self] {
            if (self) self->OnRWFailed();
        });
}

void LuckySlotTier::OnRWSuccess() {
    const int watched = LuckySlotPrefs::GetCurrentLuckySlotTierRWCount(index_) + 1;
    // Stored per machine after every video, so a machine needing three keeps the ones already
    // watched.
    LuckySlotPrefs::SetCurrentLuckySlotTierRWCount(index_, watched);
    ArmWatchButton();
    Refresh();
    TrackLuckySlotRWWatched(config_.WatchRewardedCount - watched);
    if (watched < config_.WatchRewardedCount) {
        // Cleared first, because OnResetTimeFinished only notes the reset while the flag is up.
        spinning_ = false;
        ApplyPendingReset();
        return;
    }
    // The claimed flag is still false, so Refresh has just left the button visible; the spent look
    // is set by hand until the spin ends.
    watchButton->SceneObject()->SetActive(false);
    remainingParent->SetActive(false);
    greyButton->SetActive(true);
    lock->SetActive(false);
    const int length = NumberOfCells();
    // The third cell from the end is where the reel stops, with two cells below it to fill the
    // window. A shorter row gives an empty prize.
    const RewardData prize = length >= 3 ? reel_[size_t(length - 3)] : RewardData{};
    // Stored and granted now; the reel only shows it.
    manager_->TierSpun(*this, prize);
    const Ref<LuckySlotTier> self = this;
    Tween::After(this, kSpinDelaySeconds, [self, prize] { self->StartRoutine(self->SpinLuckySlot(prize)); });
}

void LuckySlotTier::OnRWFailed() {
    spinning_ = false;
    ApplyPendingReset();
    ArmWatchButton();
    TrackLuckySlotRWFailed();
}

// Two scrolls run end to end, a speeding one and a slowing one. In a row of 20 with 8 first scroll
// cells, the first ends at 20 - 8 + 2 = 14 and the second at 17, the prize.
Routine LuckySlotTier::SpinLuckySlot(RewardData prize) {
    manager_->ControlCanClose(false);
    StartRoutine(SlowingHaptics(firstScrollSeconds + lastScrollSeconds));
    const int length = NumberOfCells();
    const Ref<LuckySlotReel> reel = reelView;
    const float start = reel->Center();
    const float fast = float(length - firstScrollCells) + kRestCenter;
    const float stop = float(length - 3);
    Tween::Value<float>(reel, start, fast, firstScrollSeconds, [reel](float center) {
        reel->SetCenter(center);
    }).Ease(Ease::InSine);
    co_await Seconds(firstScrollSeconds);
    Tween::Value<float>(reel, fast, stop, lastScrollSeconds, [reel](float center) {
        reel->SetCenter(center);
    }).Ease(kLastScrollCurve);
    co_await Seconds(lastScrollSeconds);
    // Lands exactly on the prize, whatever the last tween step left.
    reel->SetCenter(stop);

    claimed_ = true;
    // Falls back to Coin merely to pick which display to update; an unreadable prize was not
    // granted in TierSpun.
    const RewardUIType type = TryReadRewardUIType(prize.ID).value_or(RewardUIType::Coin);
    const Ref<LuckySlotTier> self = this;
    const auto claimed = [self, type] { self->manager_->TierClaimed(self, type, self->collectibleIcon); };
    if (const auto view = reel->ViewOf(length - 3)) {
        view->PlayFloatAnim(claimed);
    } else {
        claimed();
    }
    // Offset 3 is left out because it is the prize.
    for (const int offset : {5, 4, 2, 1}) {
        if (const auto view = reel->ViewOf(length - offset)) view->ShowClaimedBG(true);
    }
    manager_->ControlCanClose(true);
    co_await Seconds(kAfterStopSeconds);
    // Swaps the long row for the five saved cells and recentres on index 2. The same prize stays
    // in the middle with the same neighbours, so the picture does not jump.
    reel_ = LuckySlotPrefs::GetLuckySlotTierLastRewardDatas(index_).LastRewards;
    reel->SetCenter(kRestCenter);
    reel->Reload();
    spinning_ = false;
    ApplyPendingReset();
}

// Ticks evenly through the first half, then doubles the pause after each tick to suggest a reel
// running down.
Routine LuckySlotTier::SlowingHaptics(float seconds) {
    const auto haptics = Service<IHapticAPI>();
    float elapsed = 0;
    float interval = 0.1f;
    while (elapsed < seconds / 2) {
        haptics->PlaySoft();
        co_await Seconds(interval);
        elapsed += interval;
    }
    while (elapsed < seconds) {
        haptics->PlaySoft();
        co_await Seconds(interval);
        interval *= 2;
        elapsed += interval;
    }
}

void LuckySlotTier::ApplyPendingReset() {
    if (resetPending_) OnResetTimeFinished();
}

void LuckySlotTier::OnResetTimeFinished() {
    // Noted before the check, so a reset that arrives during a video or spin is kept for
    // ApplyPendingReset.
    resetPending_ = true;
    if (spinning_) return;
    claimed_ = index_ < LuckySlotPrefs::GetCurrentLuckySlotTier();
    BuildReel();
    reelView->SetCenter(kRestCenter);
    reelView->Reload();
    // A reset can interrupt the animation of UnlockTier, so the lock gets its scale and opacity
    // back before Refresh decides whether it shows.
    Tween::KillAll(lock);
    lock->SetLocalScale(1.f);
    if (const auto group = lock->Find<ui::Group>()) group->SetAlpha(1);
    ArmWatchButton();
    Refresh();
    // The manager has stored the new boundary before calling here, so this countdown picks up the
    // next period.
    resetText->SetEndTime(fmt::format("tier_reset_time{}", index_), LuckySlotPrefs::GetLuckySlotResetTiersDate(), {});
    resetPending_ = false;
}

void LuckySlotTier::UnlockTier() {
    ArmWatchButton();
    Refresh();
    // Refresh hides the lock of an open machine, so it is shown again for its farewell. It shakes
    // for 0.4 s, grows and fades from 0.3 s to 0.6 s, and is then hidden with its scale and
    // opacity restored for the next reset.
    lock->SetActive(true);
    // The lock shakes loose and falls away.
    Tween::PunchRotation(lock, {0, 0, 18}, 0.4f);
    Tween::Scale(lock, 1.4f, 0.3f).Delay(0.3f).Ease(Ease::OutQuad);
    if (const auto group = lock->FindOrAdd<ui::Group>()) {
        Tween::Fade(group, 0, 0.3f).Delay(0.3f).OnComplete([lock = lock, group] {
            lock->SetActive(false);
            lock->SetLocalScale(1.f);
            group->SetAlpha(1);
        });
    }
    lockParticle->SetActive(true);
    Tween::After(this, kLockParticleSeconds, [particle = lockParticle] { particle->SetActive(false); });
    greyButton->SetActive(false);
    unlocked_ = true;
}

void LuckySlotTier::CloseCollectibleUI() {
    pointParent->SetActive(false);
}

}  // namespace game
