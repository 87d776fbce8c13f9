#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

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
    /// Waits until everything that hears of a level's end is ready, then completes the stored win in one frame.
    Routine Complete();

private:
    void OnCreate() override;
    void Forget();

    /// The reports of the level being played, since its start.
    PendingWinRecord tally_;
};

}  // namespace game
