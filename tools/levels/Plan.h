#pragma once
// What each level file should be: where it is first played, how hard it is meant to be, how big, how colourful and
// which mechanics it holds.

#include "Mechanics.h"
#include "Prelude.h"

namespace levels {

/// The difficulty a level is rated into: the share of seeded runs of the simple player that win.
struct Band {
    double low = 0;
    double high = 1;
    double target = 0.5;
    bool Holds(double rate) const { return rate >= low && rate <= high; }
};

struct LevelPlan {
    int id = 0;
    /// The level number at which a player first meets the file; levels past the main order count on from it.
    int level = 0;
    /// Usable waiting places at that level.
    int bench = 5;
    Band band;
    int minWidth = 3, maxWidth = 3;
    int minHeight = 2, maxHeight = 2;
    int colors = 2;
    /// The mechanics that the level holds; the first one a mechanic has is its lesson.
    std::vector<const Mechanic*> mechanics;
    bool isLesson = false;
    bool timed = false;
    /// Made by hand, so the tool only checks it.
    bool handMade = false;
    uint64_t seed = 0;
};

/// Every file that the built-in orders name, in order of first appearance.
std::vector<LevelPlan> PlanAll(uint64_t seed);

int BenchAt(int level);
Band BandOf(int level);

}  // namespace levels
