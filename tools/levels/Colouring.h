#pragma once
// Colours a layout backwards from a win: first an order in which the passengers can leave, then colours that make
// this order win, with a chosen number waiting on the bench at its fullest.

#include "Mechanics.h"
#include "Prelude.h"

namespace levels {

/// How much the designed win asks of a player.
struct Knobs {
    /// The chance that a passenger is given a later bus's colour, and so must wait.
    double delay = 0;
    /// The most that may wait at once.
    int peak = 0;
    /// The chance that a waiting passenger belongs to a bus far down the queue rather than the next one.
    double far = 0;
    /// The chance that the order takes any free passenger rather than one nearest the exits.
    double spread = 0.5;
};

/// A queue of three-seat buses of `colors` colours for `passengers`, every colour used and none twice in a row
/// where that can be helped.
std::vector<BusConfig> MakeBuses(int passengers, int colors, Random& random);

/// Fills the draft's order with taps that empty the board, each passenger free when tapped. The layout holds a
/// passenger of any colour wherever one is to stand.
void MakeOrder(Draft& draft, double spread, Random& random);

/// Gives the passengers of `draft.order` their colours so that the order wins with the draft's buses; true when it
/// does in the model of the rules.
bool Colour(Draft& draft, const Knobs& knobs, Random& random);

}  // namespace levels
