/*
 * Compares the stored end date with the clock and caches the answer for the reward getters. Start
 * loads the config, subscribes to events and waits for the time service before the first check. A
 * grant only moves the stored end; the button update event then reads it again, shows the badge
 * and arms the countdown, whose callback clears the flag.
 */
#include "flow/multiply_rewards/MultiplyRewardsManager.h"

#include "board/gameplay/GameplayManager.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "flow/multiply_rewards/MultiplyRewardsPrefs.h"

namespace game {

namespace {

constexpr const char* kTimerId = "play_button_multiply_rewards";

DateTime LocalNow() {
    return TamsikTime::Instance()->NowTime(true);
}

}  // namespace

std::shared_ptr<MultiplyRewardsConfig> RemoteValues::MultiplyRewardConfig() {
    return DeserializeJson<MultiplyRewardsConfig>("multiply_rewards_config");
}

void MultiplyRewardsManager::OnCreate() {
    ServiceLocator::Add<MultiplyRewardsManager>(this);
}

void MultiplyRewardsManager::Start() {
    config_ = *RemoteValues::MultiplyRewardConfig();
    // With the config off nothing is subscribed, and Check yields false whatever end date is
    // stored.
    if (!config_.IsActive) {
        Check();
        ShowObjects(false);
        return;
    }
    // These handlers are attached before the time is known, which is why some of them test
    // `initialized_`.
    Service<GameplayManager>()->OnStartLevel.Add(this, &MultiplyRewardsManager::OnStartLevel);
    Hub().OnLaunchPadVisible.Add(this, &MultiplyRewardsManager::OnLaunchPadVisible);
    Hub().OnAddMultiplyRewardsTime.Add(this, &MultiplyRewardsManager::OnAddMultiplyRewardsTime);
    Hub().OnUpdateMultiplyRewardPlayButtonUI.Add(this, &MultiplyRewardsManager::OnUpdateMultiplyRewardPlayButtonUI);
    Host()->StartRoutine(InitializeOnceTimeIsKnown(this));
}

// Static, with a Ref of its own that is tested after the wait, since the component may be gone by
// then.
Routine MultiplyRewardsManager::InitializeOnceTimeIsKnown(Ref<MultiplyRewardsManager> self) {
    co_await Until([] { return TamsikTime::Instance()->IsResultComplete(); });
    if (self) self->Initialize();
}

void MultiplyRewardsManager::Initialize() {
    if (initialized_) return;
    ShowObjects(Check());
    if (isMultiplyActive_) ArmCountdown();
    initialized_ = true;
}

// Leaves the cached flag alone. The end is exclusive: at that very moment the period is over.
bool MultiplyRewardsManager::IsRunningNow() const {
    return config_.IsActive && LocalNow() < MultiplyRewardsPrefs::GetMultiplyRewardsEndDate();
}

bool MultiplyRewardsManager::Check() {
    isMultiplyActive_ = IsRunningNow();
    return isMultiplyActive_;
}

void MultiplyRewardsManager::ShowObjects(bool shown) {
    multiplyImage->SetActive(shown);
    // Hides the text's parent, so whatever else stands under it goes too.
    multiplyRemainingTime->SceneObject()->Parent()->SetActive(shown);
}

void MultiplyRewardsManager::ArmCountdown() {
    multiplyRemainingTime->Initialize(true);
    const Ref<MultiplyRewardsManager> self = this;
    multiplyRemainingTime->SetEndTime(kTimerId, MultiplyRewardsPrefs::GetMultiplyRewardsEndDate(), [self] {
        if (self) self->OnPeriodFinished();
    });
}

// With 10 minutes left, a grant of 30 leaves 40; with the period over, it leaves 30.
void MultiplyRewardsManager::OnAddMultiplyRewardsTime(int addMinute) {
    const DateTime now = LocalNow();
    const DateTime end = MultiplyRewardsPrefs::GetMultiplyRewardsEndDate();
    // Time granted during a period lengthens it; after one, it starts from now.
    MultiplyRewardsPrefs::SetMultiplyRewardsEndDate((end > now ? end : now).AddMinutes(addMinute));
}

void MultiplyRewardsManager::OnUpdateMultiplyRewardPlayButtonUI() {
    ShowObjects(Check());
    if (isMultiplyActive_) ArmCountdown();
}

// Refreshes the flag for the new level; the badge is not touched.
void MultiplyRewardsManager::OnStartLevel(int) {
    if (initialized_) Check();
}

// Asks the clock without writing the flag, so the badge can vanish while the getters keep their
// last answer.
void MultiplyRewardsManager::OnLaunchPadVisible(bool isVisible) {
    if (initialized_ && isVisible) ShowObjects(IsRunningNow());
}

void MultiplyRewardsManager::OnPeriodFinished() {
    isMultiplyActive_ = false;
    ShowObjects(false);
}

}  // namespace game
