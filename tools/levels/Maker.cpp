/*
 * Searches for a level that suits a plan, trying several layouts with several colourings each and
 * keeping the one whose rating misses the band least. In MakeLevel an outline becomes cells, the
 * mechanics shape them, an order of departures and the buses are drawn, then colours and marks
 * follow, and Finish fills in what depends on all of these. One random generator runs through the
 * whole search, and each rating adjusts the hardness of the next try. BoardKey lets callers tell
 * boards apart.
 */
#include "Maker.h"

#include "Colouring.h"
#include "Layouts.h"
#include "LevelEdits.h"
#include "LevelMetaData.h"
#include "board/stage/StagePlan.h"

namespace levels {
namespace {

constexpr int kLayouts = 5;
constexpr int kColourings = 8;
constexpr int kSecondsPerPassenger = 3;
constexpr int kSpareSeconds = 30;
/// The level that shows how to pick a passenger who cannot move yet.
constexpr int kHiddenColourLevel = 16;

// With a bench of 5, hardness 0.5 gives a peak of lround(2.5) = 3. Hardness 1 would round to 5,
// which the clamp lowers to 4.
Knobs KnobsFor(double hardness, int bench) {
    hardness = std::clamp(hardness, 0.0, 1.0);
    return {.delay = 0.85 * hardness,
            .peak = std::clamp(int(std::lround(0.5 + hardness * (bench - 1))), 0, bench - 1),
            .far = hardness,
            .spread = 0.25 + 0.6 * hardness};
}

// Lower is better, and distance outside the band weighs ten times. For a band of 0.4 to 0.6 with
// target 0.5, a rate of 0.7 gives 0.1 * 10 + 0.2 = 1.2, but 0.6 only 0.1.
double Miss(const Band& band, double rate) {
    const double outside = rate < band.low ? band.low - rate : rate > band.high ? rate - band.high : 0;
    return outside * 10 + std::abs(rate - band.target);
}

}  // namespace

LevelConfig LayoutFrom(const Outline& outline) {
    const int height = int(outline.open.size());
    // The outline needs at least one row, and no row shorter than the first.
    const int width = int(outline.open[0].size());
    LevelConfig level = LevelConfig::EmptyConfig(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            CellConfig& cell = *level.GetCellConfig(x, y);
            cell.SetDisabled(!outline.open[y][x]);
            // Someone of a colour still to be chosen.
            if (outline.open[y][x]) cell.passengers = {{.color = ColorEnum::Green}};
        }
    }
    return level;
}

int FairTime(int passengers) {
    constexpr int kRounding = 10;
    const int seconds = kSpareSeconds + kSecondsPerPassenger * passengers;
    // Rounds up to full tens: 41 passengers give 153 seconds, hence 160.
    return (seconds + kRounding - 1) / kRounding * kRounding;
}

void Finish(LevelConfig& level, const LevelPlan& plan) {
    level.ID = 0;
    level.cameraPreset = stage::FrameGrid(level.gridX, level.gridY);
    level.levelTime = plan.timed ? FairTime(level.PassengerCount()) : 0;
    // The statistics are measured at this moment, so the mechanics must have made their marks
    // before.
    level.obstacles = LevelMetaData(level).ObstacleTypes();
}

std::optional<MadeLevel> MakeLevel(const LevelPlan& plan, uint64_t salt) {
    for (const Mechanic* mechanic : plan.mechanics) {
        if (!mechanic->IsPlayed()) return std::nullopt;
    }
    // Salt 0 keeps the plan's own seed. The multiplier is odd, so different salts always give
    // different seeds.
    Random random(plan.seed ^ (salt * 0x2545f4914f6cdd1dull));
    std::optional<MadeLevel> best;
    double bestMiss = 1e9;
    double hardness = plan.level <= 10 ? 0.05 : 1 - plan.band.target;
    double step = 0.25;

    for (int layout = 0; layout < kLayouts && bestMiss > 0.05; ++layout) {
        const int width = random.Range(plan.minWidth, plan.maxWidth + 1);
        const int height = random.Range(plan.minHeight, plan.maxHeight + 1);
        const std::optional<Outline> outline = MakeOutline(width, height, random);
        if (!outline) continue;

        Draft shaped{.level = LayoutFrom(*outline), .bench = plan.bench};
        shaped.taken.assign(size_t(height), std::vector<bool>(size_t(width), false));
        bool fits = true;
        for (const Mechanic* mechanic : plan.mechanics) fits = fits && mechanic->Shape(shaped, random);
        if (!fits) continue;

        for (int colouring = 0; colouring < kColourings; ++colouring) {
            // Each colouring starts from a fresh copy of the shaped layout, so a failed one leaves
            // nothing behind.
            Draft draft = shaped;
            const Knobs knobs = KnobsFor(hardness, plan.bench);
            MakeOrder(draft, knobs.spread, random);
            draft.level.busConfigs = MakeBuses(int(draft.order.size()), plan.colors, random);
            if (!Colour(draft, knobs, random)) continue;
            bool marked = true;
            for (const Mechanic* mechanic : plan.mechanics) marked = marked && mechanic->Mark(draft, random);
            if (!marked) continue;
            if (plan.level == kHiddenColourLevel && !HidesFirstBusColor(draft.level, plan.bench)) continue;

            Finish(draft.level, plan);
            const Rating rating = Rate(draft.level, plan.bench);
            if (rating.stuck) continue;
            const double miss = Miss(plan.band, rating.winRate);
            if (miss < bestMiss) {
                Game replay(draft.level, plan.bench);
                for (const Vec2Int at : draft.order) replay.Tap(at);
                bestMiss = miss;
                best = MadeLevel{draft.level, draft.order, rating, replay.Stops().Peak(), outline->style};
            }
            // Harder designs lower the simple player's chances.
            const double shift = rating.winRate > plan.band.target ? step : -step;
            hardness = std::clamp(hardness + shift, 0.0, 1.0);
            // Steps shrink from 0.25 to 0.175 and on down to 0.04, so the search settles yet keeps
            // moving. Hardness and step carry over to the next layout.
            step = std::max(0.04, step * 0.7);
            if (bestMiss <= 0.05) break;
        }
    }
    return best;
}

// Colours become letters in the order they are met, so green, green, red reads "3x1:aab/". Its
// mirror image reads "3x1:abb/", and the smaller text is the key of both. Only the top passenger
// of a cell counts, and the buses do not.
std::string BoardKey(const LevelConfig& level) {
    std::string key;
    for (const bool mirrored : {false, true}) {
        LevelConfig board = level;
        if (mirrored) LevelEdits::FlipHorizontal(board);
        std::array<int, kColorCount> names;
        names.fill(-1);
        int named = 0;
        std::string text = fmt::format("{}x{}:", board.gridX, board.gridY);
        for (const CellArrayConfig& row : board.cellMatrix) {
            for (const CellConfig& cell : row.cellArray) {
                if (cell.IsCellDisabled()) {
                    text += '#';
                } else if (const PassengerConfig* top = cell.TopPassengerInfo(); top && IsRealColor(top->color)) {
                    int& name = names[int(top->color)];
                    if (name < 0) name = named++;
                    text += char('a' + name);
                } else {
                    text += '.';
                }
                text += cell.IsEmpty() || cell.HasPassengers() || cell.IsCellDisabled() ? "" : "*";
            }
            text += '/';
        }
        if (key.empty() || text < key) key = text;
    }
    return key;
}

bool HidesFirstBusColor(const LevelConfig& level, int benchPlaces) {
    if (level.busConfigs.empty()) return false;
    const ColorEnum first = level.busConfigs.front().color;
    const Game game(level, benchPlaces);
    const std::vector<Vec2Int> free = game.FreeCells();
    for (int y = 0; y < level.gridY; ++y) {
        for (int x = 0; x < level.gridX; ++x) {
            const PassengerConfig* top = level.GetCellConfig(x, y)->TopPassengerInfo();
            // One blocked passenger of that colour is enough, even if others of it are free.
            if (top && top->color == first && std::ranges::find(free, Vec2Int{x, y}) == free.end()) return true;
        }
    }
    return false;
}

}  // namespace levels
