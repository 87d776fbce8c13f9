/*
 * Runs the life of a timed event, whose own behaviour comes in through virtual hooks. `Start`
 * waits for the time service, then `Initialize` checks the window, settles an older edition and
 * starts or resumes the current one. `WaitForCompleted` is the event's turn: it waits for that,
 * pays what a closed edition owes and runs the step if the event is active. Debts are kept in
 * storage under the event's name, so they outlast the session.
 */
#include "events/lifecycle/LiveEvent.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "core/time/TamsikTime.h"
#include "core/util/GameExtensions.h"
#include "flow/rewards/RewardPanel.h"

namespace game {

namespace {

/// What a closed edition owes, as it is stored until it is paid.
struct OwedRewardList {
    std::vector<RewardWrapperData> Rewards;
    JSON_FIELDS(Rewards)
};

}  // namespace

std::optional<RemoteEventConfig> FindCalendarEntry(RemoteEventType type) {
    return FindCalendarEntry(ToString(type));
}

std::optional<RemoteEventConfig> FindCalendarEntry(std::string_view name) {
    // The record is held for the loop: the range would otherwise outlive the only pointer to it.
    const auto calendar = RemoteValues::EventsConfig();
    for (const RemoteEventConfig& entry : calendar->Events) {
        // The first entry of that name wins, even an inactive one, so callers check `IsActive`
        // themselves.
        if (entry.EventType == name) return entry;
    }
    return std::nullopt;
}

LiveEvent::LiveEvent(RemoteEventType type) : LiveEvent(ToString(type)) {}

LiveEvent::LiveEvent(std::string calendarName) : name_(std::move(calendarName)) {}

std::optional<RemoteEventConfig> LiveEvent::PickEntry() const {
    return FindCalendarEntry(name_);
}

void LiveEvent::OnCreate() {
    entry_ = PickEntry();
}

void LiveEvent::Start() {
    if (entry_ && entry_->IsActive) {
        StartRoutine(Initialization());
    } else {
        // An event that is off still counts as initialized, or `WaitForCompleted` would wait
        // forever.
        initialized_ = true;
    }
}

Routine LiveEvent::Initialization() {
    co_await Until([] { return TamsikTime::Instance()->IsResultComplete(); });
    Initialize();
}

void LiveEvent::Initialize() {
    // Picked again because the first pick, in `OnCreate`, was made without waiting for the time.
    entry_ = PickEntry();
    if (!entry_ || !entry_->IsActive) {
        initialized_ = true;
        return;
    }
    // Comes before the window is tested and the stored end date is read, so what the hook changes
    // counts for both.
    OnTimeKnown();
    windowOpen_ = GameExtensions::GetIsEventActiveAndDates(*entry_, startDate_, endDate_);
    if (!windowOpen_) {
        CloseEdition();
        initialized_ = true;
        return;
    }

    Hub().OnLevelFinished.Add(this, &LiveEvent::HandleLevelFinished);
    Hub().OnLaunchPadVisible.Add(this, &LiveEvent::HandleLaunchPadVisible);
    Hub().OnAllLaunchpadStepsCompleted.Add(this, &LiveEvent::HandleAllLaunchpadStepsCompleted);
    // The stored end date tells which edition the progress belongs to. With day 10 stored, a
    // window ending on day 10 resumes, one ending on day 17 finishes the old edition and starts
    // anew, and one ending on day 3 changes nothing.
    const DateTime storedEnd = StoredEndDate();
    // A window that ends before the stored edition's is one already played: the clock was set back. The stored
    // edition, and whatever was bought for it, stays until its own end.
    if (endDate_ < storedEnd) {
        Log::Info("{}: the clock is before the stored edition, which is kept", name_);
    } else if (storedEnd != endDate_) {
        // The old edition's debts and the reset are written in this one frame, so a kill keeps both or neither.
        if (storedEnd != DateTime::MinValue()) FinishEdition(storedEnd);
        StartNewEdition(storedEnd);
        StoreEndDate(endDate_);
    }
    OnRunning();
    initialized_ = true;
}

bool LiveEvent::IsEventActive() const {
    if (!entry_ || !entry_->IsActive || !windowOpen_ || !AllowsActivity()) return false;
    if (Service<ILevelBasedGameplayAPI>()->CurrentLevel() < entry_->StartLevel) return false;
    const DateTime now = TamsikTime::Instance()->NowTime(entry_->UseLocalTime);
    // The start belongs to the window and the end does not: at exactly `endDate_` the event is no
    // longer active.
    return startDate_ <= now && now < endDate_;
}

void LiveEvent::EventOver() {
    if (!windowOpen_) return;
    // Cleared before the hook, so `IsEventActive` is already false inside it and a repeated call
    // does nothing.
    windowOpen_ = false;
    OnEventOver();
}

void LiveEvent::FinishStoredEdition() {
    const DateTime end = StoredEndDate();
    if (end == DateTime::MinValue()) return;
    FinishEdition(end);
    // Marks that no edition is stored, so a second call cannot finish the same one again.
    StoreEndDate(DateTime::MinValue());
}

Routine LiveEvent::WaitForCompleted() {
    co_await Until([this] { return initialized_; });
    // Comes before the activity check, so debts are paid even when the event is now off or over.
    co_await SettleClosedEdition();
    if (!IsEventActive()) co_return;
    co_await RunStep();
}

Routine LiveEvent::SettleClosedEdition() {
    // Read before paying, because `PayOwed` empties the record and the panel still needs the list.
    std::vector<RewardWrapperData> owed = OwedRewards();
    if (owed.empty()) co_return;
    // Paid before the panel opens, so closing the game during the show costs only the show.
    PayOwed();
    co_await Service<RewardPanel>()->GiveRewardRoutine("REWARDS", std::move(owed), {}, true);
}

std::string LiveEvent::OwedKey() const {
    return fmt::format("live_event_owed_{}", name_);
}

std::vector<RewardWrapperData> LiveEvent::OwedRewards() const {
    return ReadStoredRecord<OwedRewardList>(OwedKey()).value_or(OwedRewardList()).Rewards;
}

void LiveEvent::Owe(std::vector<RewardWrapperData> rewards) {
    // Starts from what is already owed, so the debts of an earlier edition are kept and stay in
    // front.
    OwedRewardList owed{OwedRewards()};
    for (RewardWrapperData& reward : rewards) owed.Rewards.push_back(std::move(reward));
    WriteStored(OwedKey(), ToJson(owed));
}

void LiveEvent::PayOwed() {
    GrantRewards(OwedRewards(), ClosedEditionGrant());
    WriteStored(OwedKey(), std::string());
}

std::vector<RewardWrapperData> LiveEvent::PayOwed(size_t count) {
    OwedRewardList owed{OwedRewards()};
    // Asking for 5 with 3 owed pays 3. Payment takes from the front, so the oldest debts go first.
    count = std::min(count, owed.Rewards.size());
    std::vector<RewardWrapperData> paid(owed.Rewards.begin(), owed.Rewards.begin() + std::ptrdiff_t(count));
    owed.Rewards.erase(owed.Rewards.begin(), owed.Rewards.begin() + std::ptrdiff_t(count));
    GrantRewards(paid, ClosedEditionGrant());
    WriteStored(OwedKey(), owed.Rewards.empty() ? std::string() : ToJson(owed));
    return paid;
}

void LiveEvent::ForgoOwed() {
    // Drops the debts without granting them.
    WriteStored(OwedKey(), std::string());
}

void LiveEvent::HandleLevelFinished(bool isWin) {
    // Set before the hook, so `OnLevelEnd` already sees the new result.
    lastLevelWon_ = isWin;
    OnLevelEnd(isWin);
}

void LiveEvent::HandleLaunchPadVisible(bool isVisible) {
    // Only showing the launchpad resets the steps; hiding it leaves the flag as it is.
    if (isVisible) launchpadStepsCompleted_ = false;
}

}  // namespace game
