#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"
#include "social/leaderboard/ILeaderboardMediator.h"

namespace game {

/// The leaderboard screen and the weekly tournament.
/// TODO(leaderboard): always switched off.
class LeaderboardMediator : public SkippedLaunchpadStep, public ILeaderboardMediator {
public:
    void ShowLeaderboard() override {}
    void HideLeaderboardFromLaunchpad(bool /*init*/) override {}
};

}  // namespace game
