#pragma once
// The home screen's chain of turns: the steps that the features above the launchpad add to it from their install.

#include "Prelude.h"

namespace game {

/// The places in the chain of the steps that the features register; a live event's `launchpadOrder` goes among them.
namespace launchpad_order {
/// The offers: the ladder's and the shop's, whose order between them the ladder's panel decides.
constexpr int kOffers = 1;
constexpr int kEndGame = 6;
constexpr int kProfile = 10;
constexpr int kLeaderboard = 11;
constexpr int kHeadsUp = 12;
/// Last, over a home screen that nothing else covers.
constexpr int kRating = 13;
}  // namespace launchpad_order

/// A feature's step of the chain, whose turns are found when they come, so that a missing service fails its turn only.
struct LaunchpadStep {
    int order = 0;
    /// Taken one by one before the chain marks the step's place and takes its turn; each fails on its own.
    std::vector<std::function<Routine()>> lead;
    std::function<Routine()> turn;
};

/// Adds a step to the chain of the game being composed; steps of one order keep the order of registration.
void RegisterLaunchpadStep(LaunchpadStep step);
/// The steps of the running game, in the order in which they were registered.
const std::vector<LaunchpadStep>& LaunchpadSteps();

}  // namespace game
