#pragma once

#include "Prelude.h"
#include "core/config/RemoteEventConfig.h"
#include "events/lifecycle/EventRewardGrant.h"
#include "flow/launchpad/ILaunchpadStep.h"
#include "flow/rewards/RewardData.h"
#include "platform/time/DateTime.h"

namespace game {

/// The life that every timed event shares: it finds its entry in the events calendar, waits for the server time,
/// works out its window, starts a new edition when the window's end has moved, answers whether it is active, hears
/// each level's end and takes its turn in the launchpad's chain. An event derives from it and states only what is
/// its own: the key of its edition, what a new or a closed edition does, its rules and its screens.
///
/// What a closed edition still owes the player is stored with the reset that closes it, and paid in the frame that
/// clears it, at the event's next turn on the launchpad; the reward panel only shows it afterwards.
class LiveEvent : public Component, public ILaunchpadStep {
public:
    /// Until this is true the event's turn on the launchpad waits, and so do the features that ask about it.
    bool IsInitialized() const { return initialized_; }
    /// The calendar entry exists and is switched on, the event's own settings allow it, the player has reached its
    /// first level and its window holds now. Asked afresh each time.
    bool IsEventActive() const;
    /// The window held now when the event started, and its countdown has not run out since.
    bool IsWindowOpen() const { return windowOpen_; }

    const std::optional<RemoteEventConfig>& Entry() const { return entry_; }
    DateTime StartDate() const { return startDate_; }
    DateTime EndDate() const { return endDate_; }
    /// The result of the last level that ended this session.
    bool LastLevelWon() const { return lastLevelWon_; }
    /// False from each showing of the launchpad until its chain of turns has ended; screens wait for it.
    bool LaunchpadStepsCompleted() const { return launchpadStepsCompleted_; }
    /// What a closed edition owes and the next turn pays.
    std::vector<RewardWrapperData> OwedRewards() const;

    /// Waits for the event to be initialised, pays what a closed edition owes, then runs the event's own turn while
    /// it is active.
    Routine WaitForCompleted() final;
    /// Called by the event's countdown when its window closes during the session.
    void EventOver();

protected:
    explicit LiveEvent(RemoteEventType type);
    /// For an event whose calendar entry goes by a name of its own.
    explicit LiveEvent(std::string calendarName);

    // What each event states of itself.

    /// The event's entry in the calendar; by default the first of its kind's name. Asked again once the server time
    /// is known.
    virtual std::optional<RemoteEventConfig> PickEntry() const;

    /// The server time is known; the window is read next. Load the stored progress here.
    virtual void OnTimeKnown() {}
    /// Where the end of the edition that the stored progress belongs to is kept.
    virtual DateTime StoredEndDate() const = 0;
    virtual void StoreEndDate(DateTime endDate) = 0;
    /// The stored progress belongs to an edition whose end was `oldEnd` (the minimum date when there was none) and
    /// the new edition ends at `EndDate()`. Reset the stored state; `FinishEdition` has been called for the old one.
    virtual void StartNewEdition(DateTime /*oldEnd*/) {}
    /// An edition that ran has ended at `end`: track it and gather with `Owe` what it still owes. Called once for each
    /// such edition, in the frame of the reset that starts the next one, or through `FinishStoredEdition`.
    virtual void FinishEdition(DateTime /*end*/) {}
    /// The window is closed. Close what was left of an edition that ran, owing what it still owes.
    virtual void CloseEdition() {}
    /// The window is open and the stored progress belongs to it: subscribe, build the views, start countdowns.
    virtual void OnRunning() {}
    /// The event's own test, on top of the common one.
    virtual bool AllowsActivity() const { return true; }
    /// The event's own turn on the launchpad, run only while it is active.
    virtual Routine RunStep() { co_return; }
    /// After the result has been stored; only while the window is open.
    virtual void OnLevelEnd(bool /*isWin*/) {}
    /// The window closed during the session.
    virtual void OnEventOver() {}
    /// Where the payout of a closed edition is granted.
    virtual const GrantPlace& ClosedEditionGrant() const = 0;
    /// Pays and shows what a closed edition owes, at the start of the event's turn. By default it grants the owed
    /// rewards and clears them in one frame, then shows them in the reward panel.
    virtual Routine SettleClosedEdition();

    /// Finishes the edition that the stored progress belongs to, if there is one, and forgets its end, so that it is
    /// finished only once. For a `CloseEdition` or an `OnEventOver` that ends the edition there and then.
    void FinishStoredEdition();
    /// Adds to what the closed edition owes. Called from `FinishEdition` or `CloseEdition`, in the frame of the
    /// reset.
    void Owe(std::vector<RewardWrapperData> rewards);
    /// Grants what is owed and forgets it, in this frame.
    void PayOwed();
    /// Grants the first `count` of what is owed and forgets them, in this frame; the rest stays owed. Gives what was
    /// paid.
    std::vector<RewardWrapperData> PayOwed(size_t count);
    /// Forgets what is owed without paying it, when the player has chosen to leave it.
    void ForgoOwed();

    void OnCreate() override;
    void Start() override;

private:
    Routine Initialization();
    void Initialize();
    void HandleLevelFinished(bool isWin);
    void HandleLaunchPadVisible(bool isVisible);
    void HandleAllLaunchpadStepsCompleted() { launchpadStepsCompleted_ = true; }
    std::string OwedKey() const;

    /// The name of its calendar entries.
    std::string name_;
    std::optional<RemoteEventConfig> entry_;
    DateTime startDate_;
    DateTime endDate_;
    bool windowOpen_ = false;
    bool initialized_ = false;
    bool lastLevelWon_ = false;
    bool launchpadStepsCompleted_ = true;
};

/// The first entry of the calendar for that kind of event, compared by its exact name.
std::optional<RemoteEventConfig> FindCalendarEntry(RemoteEventType type);
std::optional<RemoteEventConfig> FindCalendarEntry(std::string_view name);

}  // namespace game
