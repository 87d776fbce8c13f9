#pragma once

#include "Prelude.h"

namespace game {

/// The leaderboard screen as the navigation bar sees it.
class ILeaderboardMediator {
public:
    virtual ~ILeaderboardMediator() = default;

    virtual void ShowLeaderboard() = 0;
    virtual void HideLeaderboardFromLaunchpad(bool init) = 0;
};

}  // namespace game
