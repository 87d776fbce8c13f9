#pragma once
// Makes one level file from its plan: a layout, its mechanics, colours that a designed order wins, the camera and a
// rating inside the plan's band where the search finds one.

#include "Plan.h"
#include "Prelude.h"
#include "devtools/levels/Rules.h"

namespace levels {

struct MadeLevel {
    LevelConfig level;
    std::vector<Vec2Int> taps;
    Rating rating;
    int peak = 0;
    std::string style;
};

/// None when a mechanic of the plan is not played yet or no layout fits.
std::optional<MadeLevel> MakeLevel(const LevelPlan& plan, uint64_t salt = 0);

struct Outline;
/// A layout with the outline's walls and a passenger, of a colour still to be chosen, on every open cell.
LevelConfig LayoutFrom(const Outline& outline);

/// The parts of a level that the files share, which a made level is given and a checked one must have.
void Finish(LevelConfig& level, const LevelPlan& plan);
int FairTime(int passengers);

/// The same for two boards that differ only by mirroring or by a change of colours.
std::string BoardKey(const LevelConfig& level);

/// The cells that a passenger leaves from at first, for a level that must hide the first bus's colour.
bool HidesFirstBusColor(const LevelConfig& level, int benchPlaces);

}  // namespace levels
