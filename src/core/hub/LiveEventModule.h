#pragma once
// What each live event tells the rest of the game about itself. The launchpad, the start-up's check of a level left
// unfinished, the loss popups' warnings, the exit warning's last question, the reward panel's titles and the
// developers' page loop over these descriptors; none of them names an event.

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/OrvantheStorageSaveData.h"

namespace game {

/// The part of a loss popup's warning that belongs to an event: the component on the event's block, which decides
/// whether the warning is due and hears what the player does about it. One stands on the block of each popup.
class LossWarningBlock : public Component {
public:
    /// Giving up now would lose the event's progress.
    virtual bool IsDue() const = 0;
    /// The popup shows anew.
    virtual void OnReset() {}
    /// The warning is about to show.
    virtual void OnShow() {}
    /// The player kept playing while the warning showed.
    virtual void OnKeepPlaying() {}
    /// The player gave up after the popup showed its warnings; whether this one was among them is its own to know.
    virtual void OnGiveUp() {}
};

/// How a loss popup warns of what giving up would cost the event.
struct LossWarningLook {
    /// Warnings show in the order of this number, one for each tap on the give-up button.
    int order = 0;
    std::string name;
    /// Empty for a block with no picture of its own.
    std::string icon;
    std::string text;
    /// Adds the event's component, and what more it shows, to a block that holds the picture and the text.
    std::function<Ref<LossWarningBlock>(ui::Node block)> build;
};

/// What an event asks once more before a level is left from its exit warning.
struct LeavingQuestion {
    /// Leaving now would cost the event what it asks about.
    std::function<bool()> isDue;
    /// Asks, once the exit warning has closed, and calls back one of the two.
    std::function<void(Action onKeepPlaying, Action onLeave)> ask;
    /// Closes the question unanswered, as a win that lands while it is open does.
    std::function<void()> close;
};

/// The numbers of the developers' page, by the name of their row.
using CheatNumbers = std::function<int(std::string_view name)>;

/// A row of the developers' page: a number that the operations after it read, or an operation.
struct CheatRow {
    std::string name;
    /// Empty for a number.
    std::function<void(const CheatNumbers&)> run;
};

/// A stored count moved by a typed amount: never below zero nor above what a tally may hold.
int CheatCountPlus(int count, int amount);

/// A remote record that the event reads.
struct EventRecord {
    std::string key;
    /// A whole record, with each list and number that the event reads, that the tests of damaged values make their
    /// copies from; empty for the value that players get.
    std::string example;
};

/// One live event, as the rest of the game sees it.
struct LiveEventModule {
    /// As its calendar entry, its reward title and its loss warning name it.
    std::string name;
    /// Its category on the developers' page.
    std::string cheatCategory;
    /// Adds the event's service, screens and home button to the scene being composed.
    Action install;

    /// The event's turn in the home screen's chain, found when its turn comes; empty when it takes none.
    std::function<Routine()> turn;
    /// Its place in the chain, among the home screen's own steps (1 the offers, 6 the end game, 10 to 12 the
    /// profile, the boards and the heads-up panel). A turn numbered 0 comes before the offers.
    int launchpadOrder = 0;
    /// Its turn may open a section of its own; the chain waits for the home screen before it goes on.
    bool turnMayLeaveHome = false;

    /// Settles what a level left unfinished by the last session cost the event, before any event takes its turn.
    std::function<Routine()> settleUnfinishedLevel;
    std::optional<LossWarningLook> lossWarning;
    std::optional<LeavingQuestion> leavingQuestion;
    /// Once a level has ended and its popups have closed, shows the event's view of the result, if it has one now,
    /// and calls `onDone` when that closes, or at once.
    std::function<void(Action onDone)> showAfterLevelEnd;
    /// The icon over the reward panel's title when the panel shows what the event pays; empty for none.
    std::string rewardTitleIcon;
    /// Marks the event's introductions as seen.
    Action skipTutorial;
    /// The event's rows on the developers' page, under its name.
    std::vector<CheatRow> cheats;
    /// The button of the home screen that opens the event's screen; empty for none.
    std::string homeButton;
    /// Builds the event's page of the loss popups' carousel of offers, of the carousel's page size, under `parent`;
    /// the page is the carousel's own kind of page. Empty for none.
    std::function<Ref<Component>(Ref<Object> parent, Vec2 pageSize)> endGameOfferPage;
    /// Builds the event's card at the head of the shop's coins page, and gives what brings it up to date as the shop
    /// draws that page. Empty for none.
    std::function<Action(ui::Node content)> shopCard;
    std::vector<EventRecord> remoteRecords;
    /// The event's stored keys that the publisher's save record holds too, each under the record's name for it; the
    /// record's table reads those of the game's own events.
    std::vector<OrvantheStorageSaveData::Property> saveRecord;
    /// The stored keys of the weekly tasks that the event's record decides, as a kind qualified by each value that
    /// the record lists; the task event clears them with its own when a week starts.
    std::function<std::vector<std::string>()> taskKeys;
};

/// The turn of the event's service `T`, found when the turn comes.
template <class T>
Routine TurnOf() {
    return Service<T>()->WaitForCompleted();
}

/// The check of a level left unfinished of the event's service `T`.
template <class T>
Routine UnfinishedLevelOf() {
    return Service<T>()->WasLevelOnGoing();
}

/// Shows, one after the other, each event's view of a level that has ended, then calls `onDone`.
void ShowAfterLevelEnd(Action onDone);

/// The modules of the running game, in the order in which they were registered.
const std::vector<LiveEventModule>& LiveEventModules();
/// Adds a module to the game being composed, before any feature reads the list.
void RegisterLiveEvent(LiveEventModule module);
/// The module of that name, or null.
const LiveEventModule* FindLiveEventModule(std::string_view name);

/// A module outside the game's own list, such as a test's: while this lives, each game composed registers it after
/// its own.
class ExtraLiveEvent {
public:
    explicit ExtraLiveEvent(LiveEventModule module);
    ~ExtraLiveEvent();
    ExtraLiveEvent(const ExtraLiveEvent&) = delete;
    ExtraLiveEvent& operator=(const ExtraLiveEvent&) = delete;

    static const std::vector<LiveEventModule>& All();

private:
    std::string name_;
};

}  // namespace game
