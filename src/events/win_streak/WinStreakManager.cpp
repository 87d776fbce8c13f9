/*
 * Keeps a streak of wins as a tier in the prefs and plays its changes on a screen where a rocket
 * climbs and falls along a column of rows. A win stores one tier more, and a loss between
 * checkpoints stores the fallback tier. currentIndex_ is the tier the screen last showed, so Show
 * compares it with the stored tier and animates the difference. Row fills and claim offers are
 * kept per tier in fills_ and claimOffered_, apart from the row objects. OnCreate must settle
 * config_ before BuildScreen sizes these lists and creates the rows.
 */
#include "events/win_streak/WinStreakManager.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "events/win_streak/WinStreakAnalytics.h"
#include "events/win_streak/WinStreakMainButton.h"
#include "events/win_streak/WinStreakPrefs.h"
#include "events/win_streak/WinStreakTier.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/rewards/RewardPanel.h"

namespace game {
namespace {

constexpr float kFocusOffset = 250;
constexpr float kGroundHeight = -190;
constexpr float kLiftedHeight = 15;
// Also the divisor for the length of a fall, see Fall.
constexpr int kMostTiersClimbed = 5;
// The fire's sizes: at rest, hovering between checkpoints, and climbing.
constexpr float kFireRest = 1;
constexpr float kFireHover = 250.0f / 300;
constexpr float kFireClimb = 380.0f / 300;
constexpr Ease kUpCurve = Ease::InOutSine;
constexpr Ease kDownCurve = Ease::OutQuad;

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

}  // namespace

WinStreakManager::WinStreakManager() : LiveEvent(RemoteEventType::WinStreak) {}

void WinStreakManager::OnCreate() {
    LiveEvent::OnCreate();
    config_ = WinStreakNewConfig::Remote();
    // Every tier is a row of the screen and a stored flag: a top tier out of that range would be none or too many.
    constexpr int kMostTiers = 1000;
    if (config_->MaxStreakCount < 1 || config_->MaxStreakCount > kMostTiers) {
        // The remote config itself stays untouched: only a copy gets the default top tier, and
        // config_ is swapped after the warning has logged the refused value.
        auto bounded = std::make_shared<WinStreakNewConfig>(*config_);
        bounded->MaxStreakCount = WinStreakNewConfig().MaxStreakCount;
        Log::Warning("The win streak's top tier {} is ignored; it climbs to {}", config_->MaxStreakCount,
                     bounded->MaxStreakCount);
        config_ = std::move(bounded);
    }
    // Until the event says otherwise it is coming soon, and the screen can always be left.
    comingSoonView->SetActive(true);
    lockedView->SetActive(false);
    mainView->SetActive(false);
    mainButton->Hide();
    closeButton->onClick.Add(this, &WinStreakManager::Hide);
    tapToContinueButton->onClick.Add(this, &WinStreakManager::Hide);
}

// The edition.

DateTime WinStreakManager::StoredEndDate() const {
    return WinStreakPrefs::GetWinStreakEndDate();
}

void WinStreakManager::StoreEndDate(DateTime endDate) {
    WinStreakPrefs::SetWinStreakEndDate(endDate);
}

void WinStreakManager::StartNewEdition(DateTime /*oldEnd*/) {
    WinStreakPrefs::ResetWinStreakPrefs(config_->MaxStreakCount);
}

// An edition whose end was not yet shown still gets its screen. Once OnTimeFinished has stored the
// shown flag, a later close takes the quiet branch.
void WinStreakManager::CloseEdition() {
    if (WinStreakPrefs::GetWinStreakShownFinished()) {
        // Its end has been shown: nothing of it is left this session.
        quietForSession_ = true;
        return HideEverything();
    }
    FinishStoredEdition();
    BuildScreen();
}

void WinStreakManager::FinishEdition(DateTime /*end*/) {
    Owe(GatherUnclaimed());
}

// Marks each chest claimed as it collects it, so a second call finds nothing and no chest is owed
// twice. Each reward gets a wrapper of its own: two checkpoints with two rewards each give four
// entries.
std::vector<RewardWrapperData> WinStreakManager::GatherUnclaimed() {
    std::vector<RewardWrapperData> rewards;
    for (int tier = StoredTier(); tier >= 0; --tier) {
        const WinStreakNewCheckpointConfig* checkpoint = config_->CheckpointAt(tier);
        if (!checkpoint || WinStreakPrefs::GetWinStreakTierClaimed(tier)) continue;
        for (const RewardData& reward : checkpoint->Rewards) rewards.push_back({"None", {reward}});
        WinStreakPrefs::SetWinStreakTierClaimed(tier, true);
    }
    return rewards;
}

Routine WinStreakManager::SettleClosedEdition() {
    std::vector<RewardWrapperData> rewards = OwedRewards();
    if (rewards.empty()) co_return;
    // The rewards were copied out above, so the panel can still show them after the debt is
    // settled. The subtitle is also chosen before the list is moved away, as it depends on the
    // count.
    PayOwed();
    const Ref<RewardPanel> panel = Service<RewardPanel>();
    panel->ShowEventTitle("WinStreak");
    panel->SetTitleSize(0.6f);
    std::string subTitle = rewards.size() == 1 ? "Here is your unclaimed reward!" : "Here are your unclaimed rewards!";
    co_await panel->GiveRewardRoutine("REWARDS", std::move(subTitle), std::move(rewards), {}, true);
    co_await Seconds(1);
}

// The top tier itself still counts. With a top of 20, a win at 20 stores 21, and only then does
// this turn false.
bool WinStreakManager::AllowsActivity() const {
    return StoredTier() <= config_->MaxStreakCount;
}

bool WinStreakManager::IsEventActiveInTime() const {
    if (!Entry()) return false;
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    // The start belongs to the edition and the end does not: at exactly EndDate() it is over.
    return StartDate() <= now && now < EndDate();
}

// Tier 0 counts as a checkpoint because there is nothing to lose. Above it the answer is false
// until the screen is built, and a tier stored past the top is judged as the top tier.
bool WinStreakManager::IsOnCheckpoint() const {
    const int tier = StoredTier();
    if (tier <= 0) return true;
    if (!IsBuilt()) return false;
    return config_->CheckpointAt(ClampedTier()) != nullptr;
}

int WinStreakManager::StoredTier() const {
    return WinStreakPrefs::GetWinStreakCurrentTier();
}

// For everything that indexes rows, since the stored tier can run one past the last row.
// std::clamp needs a top of at least 0, which is why OnCreate replaces lower remote values.
int WinStreakManager::ClampedTier() const {
    return std::clamp(StoredTier(), 0, config_->MaxStreakCount);
}

void WinStreakManager::HideEverything() {
    comingSoonView->SetActive(false);
    lockedView->SetActive(false);
    mainView->SetActive(false);
    mainButton->Hide();
}

void WinStreakManager::BuildScreen() {
    lockedDescription->SetText(fmt::format("Unlocks at level {}", StartLevel()));
    // Below the start level only the views change. The rest of the screen is still built, and Show
    // stops before the main view while the level is too low.
    if (CurrentLevel() < StartLevel()) {
        comingSoonView->SetActive(false);
        lockedView->SetActive(true);
        mainView->SetActive(false);
        mainButton->Hide();
    }
    Hub().OnLaunchPadVisible.Add(this, &WinStreakManager::OnLaunchpadShown);
    // Starts level with the store, so the first opening animates only what changes after this
    // point.
    currentIndex_ = ClampedTier();

    countdown->Initialize(Entry()->UseLocalTime);
    finishedLabel->SetActive(false);
    countdown->SetEndTime("win_streak_main_panel", EndDate(), [this] { OnTimeFinished(); });

    // The list runs from the top tier down to tier 0.
    const size_t tiers = size_t(config_->MaxStreakCount) + 1;
    fills_.assign(tiers, 0);
    claimOffered_.assign(tiers, false);
    // Chests already reached are on offer from the start, without waiting for a climb to pass
    // them. The size check covers a stored tier above the top one.
    for (int tier = 0; tier <= StoredTier() && tier < int(tiers); ++tier) claimOffered_[size_t(tier)] = true;
    list->makeRow = [this](Ref<Object> content) {
        const Ref<WinStreakTier> row = Instantiate(buildRow, ui::Node(content));
        cells_.push_back(row);
        // The rocket flies in front of the track, whichever rows were made after it.
        platform->SetAsLastSibling();
        return row->SceneObject();
    };
    list->bindRow = [this](Ref<Object> object, int index) {
        // With a top tier of 20, index 0 is tier 20 and index 20 is tier 0. RowOf turns a tier
        // back into an index with the same subtraction.
        const int tier = config_->MaxStreakCount - index;
        const WinStreakNewCheckpointConfig* checkpoint = config_->CheckpointAt(tier);
        object->Find<WinStreakTier>()->Initialize(
            this, tier, checkpoint ? std::optional<WinStreakNewCheckpointConfig>(*checkpoint) : std::nullopt);
    };
    built_ = true;
    // Asks for rows only after makeRow, bindRow and both per-tier lists are ready.
    list->SetCount(int(tiers));
    PoseAtRest();
    mainButton->Initialize(this, [this] { return OnMainPanelButtonClicked(); });
    SetIndicator(currentIndex_);
}

void WinStreakManager::OnTimeFinished() {
    EventOver();
    countdown->SetActive(false);
    finishedLabel->SetActive(true);
    mainButton->OnTimeFinished();
    // Makes the next CloseEdition hide everything, and ends the button's claim to stay for an
    // unfinished climb.
    WinStreakPrefs::SetWinStreakShownFinished(true);
}

// Level ends.

void WinStreakManager::OnLevelEnd(bool isWin) {
    if (!IsWinStreakActive()) return;
    const int tier = StoredTier();
    if (isWin) {
        failForceland_ = false;
        // currentIndex_ is left behind on purpose: the gap between the two is what Show plays as a
        // climb.
        WinStreakPrefs::SetWinStreakCurrentTier(tier + 1);
        return;
    }
    if (IsOnCheckpoint()) return;
    failForceland_ = true;
    // Without this a fall could look like a climb. If the screen last showed tier 3, the streak
    // reached 7 unseen and the fallback is 5, Show would move from 3 up to 5 instead of from 7
    // down to 5.
    currentIndex_ = std::clamp(tier, 0, config_->MaxStreakCount);
    WinStreakPrefs::SetWinStreakCurrentTier(config_->FallBackTier(tier));
    mainButton->SetCurrentTierText();
    TrackWinStreakNewFailed(tier);
}

// Applies the same drop as a loss, but without showing it: currentIndex_, the platform and the
// fills move along at once, so the next Show finds no difference to play. It waits for
// initialization because it needs the config and the rows.
Routine WinStreakManager::WasLevelOnGoing() {
    co_await Until([this] { return IsInitialized(); });
    if (!IsBuilt() || IsOnCheckpoint()) co_return;
    WinStreakPrefs::SetWinStreakCurrentTier(config_->FallBackTier(StoredTier()));
    mainButton->SetCurrentTierText();
    currentIndex_ = ClampedTier();
    SetIndicator(currentIndex_);
    PlacePlatform(currentIndex_);
    ResetTiers();
}

// The launchpad.

Routine WinStreakManager::RunStep() {
    if (CurrentLevel() < StartLevel()) co_return;
    const bool won = LastLevelWon();
    co_await mainButton->PlusAnim(won);
    if (won) co_await Seconds(0.25f);
    if (!SessionStartPopups::ShowUnlessSuppressed()) co_return;

    // The forced opening is done or switched off. What remains is the first win, handled once,
    // when the stored tier is exactly 1.
    if (WinStreakPrefs::GetWinStreakFirstTimeForcelanded() || !config_->FirstTimeForceland) {
        if (StoredTier() == 1 && !WinStreakPrefs::GetWinStreakFirstWinForcelanded()) {
            forcelanded_ = true;
            WinStreakPrefs::SetWinStreakFirstWinForcelanded();
            TrackWinStreakNewStarted();
        }
        co_return;
    }

    // Another section, such as the world of the streak's weekly edition, may hold the screen first.
    co_await Service<NavbarMediator>()->WaitForMainScreen();
    forcelanded_ = true;
    // Must be cleared before the screen opens, or the wait at the end would see the Hide of an
    // earlier opening and finish at once.
    isClosed_ = false;
    Service<NavbarMediator>()->HandleWinStreakMainButton();
    TrackWinStreakNewOpened("forceland");
    TrackWinStreakNewShown();
    co_await Seconds(0.2f);
    // Stored late because InitPositions reads this flag three frames after the screen opens to
    // choose the first look. At 60 frames a second that is 0.05 seconds, well within the 0.2
    // waited here.
    WinStreakPrefs::SetWinStreakFirstTimeForcelanded(true);
    co_await Until([this] { return isClosed_; });
}

void WinStreakManager::OnLaunchpadShown(bool isVisible) {
    tapToContinue->SetActive(false);
    if (!isVisible) return mainButton->Hide();
    mainButton->ShowButton();
    Run::AfterFrame(
        [self = Ref<WinStreakManager>(this)] {
            // Two frames later the manager may be gone, so it is tested first. failForceland_
            // stays set until a win or until the screen is hidden.
            if (!self || !self->failForceland_) return;
            // The next opening shows the fall from where the rocket stood.
            self->PlacePlatform(self->currentIndex_);
            self->FocusOn(self->currentIndex_);
            self->forcelanded_ = true;
        },
        2);
}

bool WinStreakManager::OnMainPanelButtonClicked() {
    if (!LaunchpadStepsCompleted()) return false;
    // ShowTapToContinue checks this, so an opening by the player's own tap never gets the prompt.
    forcelanded_ = false;
    Service<NavbarMediator>()->HandleWinStreakMainButton();
    TrackWinStreakNewOpened("icon");
    return true;
}

// The screen.

void WinStreakManager::Show() {
    claimedRewards_.clear();
    tapToContinue->SetActive(false);
    mainButton->Hide();
    screenRoot->SetActive(true);
    Hub().OnFullScreenEventOpened.Raise();
    // A locked or unbuilt streak keeps whichever view was set earlier, and nothing is animated.
    if (CurrentLevel() < StartLevel() || !IsBuilt()) return;

    Service<NavbarMediator>()->HideNavbar();
    comingSoonView->SetActive(false);
    lockedView->SetActive(false);
    mainView->SetActive(true);
    if (std::exchange(firstTimeShown_, false)) {
        StartRoutine(InitPositions());
    } else {
        FocusOn(currentIndex_);
    }

    // Clamped, so a stored 21 with a top of 20 matches a rocket already at 20 and starts no move.
    const int target = ClampedTier();
    if (target != currentIndex_) {
        move_ = StartRoutine(MovePlayerRoutine(target));
    } else {
        RestEffects();
    }
}

void WinStreakManager::Hide() {
    if (!screenRoot->IsActiveSelf()) return;
    isClosed_ = true;
    forcelanded_ = false;
    failForceland_ = false;
    // A move stopped halfway never reaches its own last line, so the input blocker is lifted here.
    // A climb cut short before its count ends has not advanced currentIndex_, and the next Show
    // plays it again.
    move_.Stop();
    inputBlocker->SetActive(false);

    mainButton->CheckExclamationMark();
    screenRoot->SetActive(false);
    Hub().OnFullScreenEventClosed.Raise();
    if (IsBuilt()) mainButton->ShowButton();
    tapToContinue->SetActive(false);

    // Given only once the screen is closed. The exchange empties the list, so these rewards are
    // not handed over again.
    if (!claimedRewards_.empty()) {
        const Ref<RewardPanel> panel = Service<RewardPanel>();
        panel->ShowEventTitle("WinStreak");
        panel->SetTitleSize(0.6f);
        panel->GiveReward("REWARDS", std::exchange(claimedRewards_, {}), {}, true);
    }
    StopEffects();
    for (const Ref<WinStreakTier>& row : cells_) row->HideInfo();
}

// The tier must be a checkpoint, since its config is dereferenced. Only profile frames are
// collected for the panel that Hide opens.
void WinStreakManager::WinStreakTierClaimed(const WinStreakTier& tier) {
    for (const RewardData& reward : tier.Config()->Rewards) {
        if (reward.ID == "ProfileFrame") claimedRewards_.push_back({"None", {reward}});
    }
    mainButton->CheckExclamationMark();
}

void WinStreakManager::OnChestClicked(const WinStreakTier& tier) {
    for (const Ref<WinStreakTier>& row : cells_) {
        if (row->Index() != tier.Index()) row->HideInfo();
    }
}

void WinStreakManager::ShowClaimButtonForTiers() {
    for (int tier = ClampedTier(); tier >= 0; --tier) OfferClaim(tier);
}

// The rocket and the list.

bool WinStreakManager::IsCheckpointTier(int tier) const {
    return config_->CheckpointAt(tier) != nullptr;
}

// Null when the list has no object for that tier, so callers test the result before they touch the
// row.
Ref<WinStreakTier> WinStreakManager::RowOf(int tier) const {
    const Ref<Object> row = list->RowObject(config_->MaxStreakCount - tier);
    return row ? row->Find<WinStreakTier>() : Ref<WinStreakTier>();
}

float WinStreakManager::TierFill(int tier) const {
    return tier >= 0 && tier < int(fills_.size()) ? fills_[size_t(tier)] : 0;
}

bool WinStreakManager::IsClaimOffered(int tier) const {
    return tier >= 0 && tier < int(claimOffered_.size()) && claimOffered_[size_t(tier)];
}

void WinStreakManager::SetTierFill(int tier, float value) {
    if (tier < 0 || tier >= int(fills_.size())) return;
    // Stored even when the tier has no row at the moment, so the value is not lost with the row
    // object.
    fills_[size_t(tier)] = value;
    if (const Ref<WinStreakTier> row = RowOf(tier)) row->SetFill(value);
}

void WinStreakManager::OfferClaim(int tier) {
    if (!IsCheckpointTier(tier) || WinStreakPrefs::GetWinStreakTierClaimed(tier)) return;
    // at() throws outside the range, so callers pass a tier clamped to the column.
    claimOffered_.at(size_t(tier)) = true;
    if (const Ref<WinStreakTier> row = RowOf(tier)) row->ShowClaimButton();
}

void WinStreakManager::ResetTiers() {
    const int stored = StoredTier();
    // Tier 0 is full whatever is stored. With a stored tier of 3, tiers 0 to 3 are full and the
    // rest are empty.
    for (int tier = 0; tier < int(fills_.size()); ++tier) fills_[size_t(tier)] = tier == 0 || stored >= tier ? 1 : 0;
    list->Reload();
}

// The middle of the tier's row, measured downward as a negative y. With rowsTop 100, rowHeight 200
// and a top tier of 20, tier 18 lies at -(100 + 400 + 100) = -600.
float WinStreakManager::TierHeight(int tier) const {
    return -(rowsTop + float(config_->MaxStreakCount - tier) * rowHeight + rowHeight / 2);
}

void WinStreakManager::PlacePlatform(int tier) {
    platform->SetAnchoredPosition({platform->AnchoredPosition().x, TierHeight(tier)});
}

float WinStreakManager::FocusOffset(int tier) const {
    // The row stands that far below the middle of the view, with the rows it climbs to above it.
    const float offset = -TierHeight(tier) - list->SceneObject()->Size().y / 2 - kFocusOffset;
    return std::clamp(offset, 0.0f, list->MaxOffset());
}

void WinStreakManager::FocusOn(int tier) {
    list->SetOffset(FocusOffset(tier));
}

void WinStreakManager::FocusOn(int tier, float seconds, Ease ease) {
    const float from = list->Offset();
    const float to = FocusOffset(tier);
    const Ref<ui::RecyclingList> view = list;
    Tween::Value(list, from, to, seconds, [view](float offset) { view->SetOffset(offset); }).Ease(ease);
}

void WinStreakManager::SetIndicator(int tier) {
    indicator->SetText(fmt::to_string(tier), indicatorColor);
}

void WinStreakManager::SetFire(float scale, bool on) {
    fire->SetLocalScale(scale);
    fire->SetActive(on);
    glow->SetActive(on);
}

void WinStreakManager::HoldLanding() {
    // Freezes the rocket in its landed pose: the clip starts 0.003 seconds before its end and is
    // stopped there. For a clip of 1.5 seconds the start is 1.497 / 1.5 = 0.998 of its length.
    const float length = rocket->Length("Landing");
    rocket->Play("Landing", (length - 0.003f) / length);
    rocket->Stop();
}

void WinStreakManager::PoseAtRest() {
    HoldLanding();
    const bool hovering = currentIndex_ > 0 && !IsCheckpointTier(currentIndex_);
    SetFire(kFireRest, hovering);
    smoke->Stop();
    rocketHolder->SetLocalPosition({0, currentIndex_ < 1 ? kGroundHeight : 0, 0});
    PlacePlatform(currentIndex_);
    ResetTiers();
}

// The pose when an opening has nothing to move. Between checkpoints the rocket hovers with its
// fire on, while on a checkpoint or at tier 0 it stays landed.
void WinStreakManager::RestEffects() {
    const bool hovering = currentIndex_ > 0 && !IsCheckpointTier(currentIndex_);
    SetFire(hovering ? kFireHover : kFireRest, hovering);
    if (hovering) rocket->Play("Idle");
}

void WinStreakManager::StopEffects() {
    SetFire(kFireRest, false);
    smoke->Clear();
    smoke->Stop();
}

Routine WinStreakManager::InitPositions() {
    co_await Frames(3);
    PlacePlatform(currentIndex_);
    // The pan from the top plays only for a player at tier 0 who has not had it. It starts after
    // 0.75 seconds and ends at 1.75, and the prompt follows at 2.25.
    if (WinStreakPrefs::GetWinStreakFirstTimeForcelanded() || StoredTier() != 0) {
        FocusOn(currentIndex_);
    } else {
        // The first look: down from the top of the column to where the rocket waits.
        FocusOn(config_->MaxStreakCount);
        Run::After(0.75f, [self = Ref<WinStreakManager>(this)] {
            if (self) self->FocusOn(self->currentIndex_, 1, Ease::InOutSine);
        });
        Run::After(0.75f + 1.5f, [self = Ref<WinStreakManager>(this)] {
            if (self) self->ShowTapToContinue();
        });
        WinStreakPrefs::SetWinStreakFirstTimeForcelanded(true);
    }
    if (currentIndex_ > 0 && !IsCheckpointTier(currentIndex_)) {
        SetFire(kFireRest, true);
        rocket->Play("Idle");
    }
    smoke->Stop();
}

void WinStreakManager::ShowTapToContinue() {
    // This runs from a timer, so the screen may have been closed in the meantime.
    if (!forcelanded_ || !screenRoot->IsActiveSelf()) return;
    tapToContinue->SetActive(true);
    tapToContinueGroup->SetAlpha(0);
    // Taps count only after the fade, so a stray tap cannot close the screen while the prompt is
    // still appearing.
    tapToContinueGroup->interactable = false;
    const Ref<ui::Group> group = tapToContinueGroup;
    Tween::Fade(group, 1, 0.35f).Ease(Ease::InOutSine).OnComplete([group] {
        if (group) group->interactable = true;
    });
}

Routine WinStreakManager::MovePlayerRoutine(int target) {
    int from = currentIndex_;
    // From 3 to 12 the climb is shown from 7 on. Falls are never shortened, because the difference
    // is then negative.
    if (target - from > kMostTiersClimbed) {
        // A long climb shows only its last tiers.
        from = std::clamp(target - kMostTiersClimbed, 0, config_->MaxStreakCount);
        currentIndex_ = from;
    }
    inputBlocker->SetActive(true);
    co_await Frames(4);
    // Rows skipped by a shortened climb were never animated, so all up to the start are filled
    // first.
    for (int tier = 0; tier <= from; ++tier) SetTierFill(tier, 1);
    PlacePlatform(from);
    FocusOn(from);
    SetIndicator(from);
    if (from < target) {
        co_await Climb(from, target);
    } else {
        co_await Fall(from, target);
    }
    inputBlocker->SetActive(false);
}

Routine WinStreakManager::Climb(int from, int target) {
    co_await Frames(3);
    SetFire(kFireRest, true);
    smoke->Stop();
    co_await Frames(3);
    fire->SetLocalScale(kFireClimb);
    rocket->Play("UpStart");
    co_await Seconds(rocket->Length("UpStart"));
    rocket->Play("UpIdle");

    constexpr float kClimbSeconds = 2.1f;
    // Only a rocket standing on the ground has to be lifted onto its platform, in half the time of
    // the climb.
    if (from < 1) Tween::LocalMoveY(rocketHolder, kLiftedHeight, 1.05f).Ease(kUpCurve);
    const Ref<Object> moved = platform;
    Tween::Value(platform, TierHeight(from), TierHeight(target), kClimbSeconds, [moved](float y) {
        moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
    }).Ease(kUpCurve);
    Run::After(0.25f, [self = Ref<WinStreakManager>(this), target] {
        if (self) self->FocusOn(target, 2, kUpCurve);
    });
    // Uses the platform's duration and curve, so the rows fill as the rocket passes them.
    co_await CountAndFill(from, target, kClimbSeconds, kUpCurve, kUpCurve);
    co_await Seconds(0.55f);

    // Set only after the whole climb, and before the pose is chosen: landed on a checkpoint,
    // hovering elsewhere.
    currentIndex_ = target;
    if (IsCheckpointTier(target)) {
        rocket->Play("Landing");
        co_await Seconds(1.45f);
        SetFire(kFireRest, false);
        landingSmoke->Play();
    } else {
        rocket->Play("Idle");
        co_await Seconds(0.5f);
        SetFire(kFireRest, true);
    }
    smoke->Stop();
    // The count may end just short of the target, so the target's own chest is offered here.
    ShowClaimButtonForTiers();
}

Routine WinStreakManager::Fall(int from, int target) {
    co_await Seconds(0.2f);
    SetFire(kFireRest, false);
    rocket->Play("FailStart");
    smoke->Play();
    explosion->Play();
    const Ref<Animator> animator = rocket;
    Run::After(rocket->Length("FailStart") / 2, [animator] {
        if (animator) animator->Play("FailIdle");
    });

    const float fallSeconds =
        std::clamp(float(from - target) / kMostTiersClimbed, 0.25f, 0.5f) + rocket->Length("Fail_to_Idle");
    if (target < 1) Tween::LocalMoveY(rocketHolder, kGroundHeight, fallSeconds - 0.2f).Ease(kUpCurve);
    const Ref<Object> moved = platform;
    Tween::Value(platform, TierHeight(from), TierHeight(target), fallSeconds, [moved](float y) {
        moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
    }).Ease(kDownCurve);
    Run::After(0.2f, [self = Ref<WinStreakManager>(this), target, fallSeconds] {
        if (self) self->FocusOn(target, fallSeconds, kDownCurve);
    });
    // Runs beside the rocket's clips instead of before them, and is awaited near the end so the
    // routine does not finish ahead of the count.
    RoutineHandle counting = StartRoutine(CountAndFill(from, target, fallSeconds, Ease::Linear, kDownCurve));

    co_await Seconds(fallSeconds * 0.1f);
    ShowClaimButtonForTiers();
    currentIndex_ = target;
    const float toIdle = rocket->Length("Fail_to_Idle");
    rocket->Play("Fail_to_Idle");
    co_await Seconds(toIdle / 4);
    fire->SetLocalScale(kFireRest);
    // The fire returns to brake the rocket, then goes out 70 percent into the landing clip, with
    // the landing smoke starting at 30 percent.
    SetFire(kFireRest, true);
    smoke->Stop();
    co_await Seconds(toIdle * 3 / 4);
    const float landing = rocket->Length("Landing");
    rocket->Play("Landing");
    co_await Seconds(landing * 0.3f);
    landingSmoke->Play();
    co_await Seconds(landing * 0.4f);
    SetFire(kFireRest, false);
    co_await counting;
    co_await Seconds(0.4f);
    HoldLanding();
    co_await Seconds(0.75f);
}

// Drives the number and the row fills together, frame by frame, each on its own curve. Equal tiers
// return at once, which also avoids dividing by a count of 0 below.
Routine WinStreakManager::CountAndFill(int from, int target, float seconds, Ease countEase, Ease fillEase) {
    const int count = std::abs(target - from);
    if (count == 0) co_return;
    const int step = target > from ? 1 : -1;
    int shown = from;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        const float share = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // Falling from 7 to 5 with an eased share of 0.6 gives floor(0.6 * 2) = 1, so 6 is shown.
        const int value = from + step * int(std::floor(Eased(countEase, share) * float(count)));
        if (value != shown) {
            shown = value;
            SetIndicator(shown);
            OfferClaim(std::clamp(shown, 0, config_->MaxStreakCount));
        }
        const float filled = Eased(fillEase, share);
        for (int k = 0; k <= count; ++k) {
            // A climb starts with the row above the rocket and a fall with the row it stands on.
            // The extra step at k == count is the row above the target on a climb, which stays at
            // 0, and the target itself on a fall.
            const int tier = step > 0 ? from + k + 1 : from - k;
            if (tier < 0 || tier > config_->MaxStreakCount) continue;
            // Each row gets an equal share of the way. Climbing from 2 to 4 with 0.75 filled, tier
            // 3 has min(1.5, 1) = 1, tier 4 has (0.75 - 0.5) * 2 = 0.5 and tier 5 has 0.
            const float part = std::clamp((filled - float(k) / float(count)) * float(count), 0.0f, 1.0f);
            // On a fall the target row stays full.
            SetTierFill(tier, step > 0 ? part : (tier == target ? 1 : 1 - part));
        }
        co_await EndOfFrame();
    }
    // The loop stops before the full time is reached, so the rounded-down number can still be one
    // tier short.
    SetIndicator(target);
}

}  // namespace game
