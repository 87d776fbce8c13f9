#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

class Bus;
class Passenger;

/// A level whose last stage is cleared but whose win is not yet handed over: that comes a moment later, once the last
/// passengers have sat down.
struct PendingWinRecord {
    /// The level won, and the level file of its last stage.
    int Level = 0;
    int LevelID = 0;
    /// What the level reported towards the counts that its end stores, with what the passengers still on their way
    /// to a seat will report: passengers seated, the weekly tasks' seats and buses by task id, and the quest's
    /// collectables by quest type.
    int Seated = 0;
    std::map<std::string, int> Tasks;
    std::map<std::string, int> Collectables;
    JSON_FIELDS(Level, LevelID, Seated, Tasks, Collectables)
};

/// The counts of a level that its end stores, which belong to the features above the board that store them: they
/// keep the level's tally since its start, and are handed a stored record's counts back when a pending win is
/// completed. Registered by the live events.
class IPendingWinCounts {
public:
    virtual ~IPendingWinCounts() = default;

    /// What the level being played has reported towards those counts since its start.
    virtual PendingWinRecord Tally() const = 0;
    /// Adds what a passenger still on its way to a seat will report when it sits; `fillsBus` when its seat is the
    /// one that fills the bus at the stop.
    virtual void AddSeatToCome(PendingWinRecord& record, const Passenger& passenger, const Bus& bus,
                               bool fillsBus) const = 0;
    /// Everything that hears of a level's end is ready to.
    virtual bool AreReady() const = 0;
    /// Raises the record's reports, none past `seats`, in the frame that completes the win and before its end.
    virtual void Report(const PendingWinRecord& record, int seats) const = 0;
};

/// Keeps a won level's win safe between the frame that clears its last stage and the frame that hands the win over.
/// The first stores the record, the second clears it; a game killed in between finds it at its next start, which
/// completes the win with what the hand-over would have stored, once, in place of charging a level left midway.
class PendingWin : public Component {
public:
    static constexpr const char* kKey = "pending_win";

    /// Whether the last session left a win to complete.
    static bool IsStored();
    /// In the frame that clears the level's last stage.
    void Store(int level, int levelID);
    /// Waits until everything that hears of a level's end is ready, then completes the stored win in one frame: the
    /// level's reports, its end, and the hub's `OnPendingWinCompleted`, on which the win is stored.
    Routine Complete();

private:
    void OnCreate() override;
    void Forget();
};

}  // namespace game
