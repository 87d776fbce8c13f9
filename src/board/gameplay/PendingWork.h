#pragma once

#include "Prelude.h"

namespace game {

/// Knows whether the board is still on its way somewhere, so that a script can wait for it to come to rest.
/// Whatever will change the board later says so; idle loops and pure decoration do not.
///
///     Pending(Tween::After(this, kOpenSeconds, [this] { Open(); }));
///     Pending(StartRoutine(Slide()));
class PendingWork {
public:
    /// Counts as work until `isRunning` first answers false.
    void Add(std::function<bool()> isRunning);
    bool Any();

private:
    void DropFinished();

    std::vector<std::function<bool()>> work_;
};

/// These count their argument as pending until it ends, is killed or loses its owner, and hand it back.
Tween Pending(Tween tween);
RoutineHandle Pending(RoutineHandle routine);

}  // namespace game
