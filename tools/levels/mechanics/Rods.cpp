/*
 * Lays straight runs of cells together with their mirror images. LayRods draws random anchors and
 * directions, and PlaceRods tries each pair on a copy of the draft, so a pair is kept whole or not
 * at all. What a run means to the game is left to the two callbacks.
 */
#include "mechanics/Rods.h"

namespace levels::modules {
namespace {

constexpr int kTries = 30;
constexpr std::array kDirections{RotationEnum::Up, RotationEnum::Right, RotationEnum::Down, RotationEnum::Left};

}  // namespace

bool PlaceRods(Draft& draft, const std::vector<Rod>& rods, bool holder,
               const std::function<void(CellConfig&, const Rod&, size_t index)>& begin,
               const std::function<void(CellConfig&)>& cover) {
    Draft trial = draft;
    for (size_t index = 0; index < rods.size(); ++index) {
        const Rod& rod = rods[index];
        const Vec2Int step = GridStep(rod.direction);
        // The holder's cell must be free, but its passenger stays.
        if (holder && !IsFreeCell(trial, rod.anchor - step)) return false;
        for (int k = 0; k < kRodLength; ++k) {
            const Vec2Int at = rod.anchor + step * k;
            if (!IsFreeCell(trial, at) || (holder && at == rod.anchor - step)) return false;
            CellConfig& cell = *trial.level.GetCellConfig(at.x, at.y);
            cell.passengers.clear();
            if (k == 0) {
                begin(cell, rod, index);
            } else {
                cover(cell);
            }
            // Taking cells at once makes a mirror image that crosses its partner fail: on a board
            // 7 wide, a rod over columns 2, 3 and 4 meets one over 4, 3 and 2.
            trial.Take(at);
        }
        // Two mirrored rods cannot share one holder, because the second finds the cell taken.
        if (holder) trial.Take(rod.anchor - step);
    }
    return KeepIfAllReachTheExits(draft, trial);
}

// Returns the number of successful attempts, in which a mirrored pair counts as one. It may be
// less than `wanted` when the tries run out.
int LayRods(Draft& draft, Random& random, int wanted, bool holder,
            const std::function<void(CellConfig&, const Rod&, size_t index)>& begin,
            const std::function<void(CellConfig&)>& cover) {
    int placed = 0;
    for (int attempt = 0; attempt < kTries && placed < wanted; ++attempt) {
        const Rod first{{random.Range(0, draft.level.gridX), random.Range(0, draft.level.gridY)},
                        random.Pick(kDirections)};
        std::vector<Rod> rods{first};
        const Vec2Int mirror{draft.level.gridX - 1 - first.anchor.x, first.anchor.y};
        if (mirror != first.anchor) rods.push_back({mirror, Mirrored(first.direction)});
        if (PlaceRods(draft, rods, holder, begin, cover)) ++placed;
    }
    return placed;
}

}  // namespace levels::modules
