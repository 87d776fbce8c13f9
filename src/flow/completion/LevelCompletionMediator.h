#pragma once

#include "Prelude.h"

namespace game {

/// What follows a won level.
/// TODO(completion): the confetti, the reward and its popup, the win counters and the analytics.
class LevelCompletionMediator : public Component {
public:
    /// Raises the stored level, and calls `onCompleted` when the player is done.
    void StartBaseLevelCompletionFlow(Action onCompleted);
};

}  // namespace game
