#include "mechanics/bridge/Bridge.h"
#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

constexpr int kTries = 12;
/// Behind the river there is a room worth opening; in front of it, the planks.
constexpr int kLeastRowsBehind = 2;
constexpr int kLeastRowsInFront = 1;

/// A river across the board with a bridge in its middle, which opens once the passengers in front of it have brought
/// two planks for each of its rows. Those behind it wait until then.
class BridgeModule : public ObstacleModule {
public:
    using ObstacleModule::ObstacleModule;
    // A sliding block meeting a river is not a case the levels need.
    bool Combines(const Mechanic& other) const override { return other.Name() != "Slinky"; }

    bool Shape(Draft& draft, Random& random) const override {
        // Two rows need four planks; where they do not fit, one row and two planks.
        for (const int rows : IsLesson(draft) || random.Chance(0.6f) ? std::vector{1} : std::vector{2, 1}) {
            std::vector<int> fronts;
            for (int y = kLeastRowsInFront; y + rows + kLeastRowsBehind <= draft.level.gridY; ++y) fronts.push_back(y);
            random.Shuffle(fronts);
            for (int attempt = 0; attempt < kTries && attempt < std::ssize(fronts); ++attempt) {
                if (TryPlace(draft, fronts[size_t(attempt)], rows, random)) return true;
            }
        }
        return false;
    }

private:
    static bool TryPlace(Draft& draft, int front, int rows, Random& random) {
        const int width = draft.level.gridX;
        Draft trial = draft;
        // The river runs across every open cell of its rows, over the holes between them.
        int first = width, last = -1;
        for (int y = front; y < front + rows; ++y) {
            for (int x = 0; x < width; ++x) {
                const CellConfig& cell = *trial.level.GetCellConfig(x, y);
                if (cell.IsCellDisabled()) continue;
                if (!IsFreeCell(trial, {x, y})) return false;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        // In the middle: one column or three on an odd board, two on an even one.
        const int span = width % 2 == 0 ? 2 : (width >= 7 && random.Chance(0.4f) ? 3 : 1);
        const int left = (width - span) / 2;
        if (first > left || last < left + span - 1) return false;
        // The anchor is the bridge's corner furthest from the exits; it crosses towards them.
        const Vec2Int anchor{left, front + rows - 1};
        const BridgeObstacleData data{.Color = BridgeObstacleColor::Default,
                                      .Direction = BridgeRotationEnum::Up,
                                      .HorizontalLength = span,
                                      .VerticalLength = rows,
                                      .RiverLeftLength = left - first,
                                      .RiverRightLength = last + 1 - left - span,
                                      .RiverVerticalLength = rows};
        int removed = 0;
        for (const Vec2Int at : BridgeCells(data, anchor)) {
            CellConfig& cell = *trial.level.GetCellConfig(at.x, at.y);
            if (cell.IsCellDisabled()) return false;
            removed += cell.PassengerCount();
            cell.passengers.clear();
            cell.isBridgeObstacleElement = at != anchor;
            trial.Take(at);
        }
        for (const Vec2Int at : RiverCells(data, anchor)) {
            CellConfig& cell = *trial.level.GetCellConfig(at.x, at.y);
            if (cell.IsCellDisabled()) continue;
            removed += cell.PassengerCount();
            cell.passengers.clear();
            cell.isRiverObstacle = true;
            trial.Take(at);
        }
        trial.level.GetCellConfig(anchor.x, anchor.y)->BridgeObstacleData = data;
        if (!KeepBusesFull(trial, removed) || !CarryPlanks(trial, front, 2 * rows, random)) return false;
        return KeepIfAllReachTheExits(draft, trial);
    }

    /// The river took `removed` passengers; corners cut at the back, in mirrored pairs or on the middle column, keep
    /// them a multiple of three.
    static bool KeepBusesFull(Draft& draft, int removed) {
        const int width = draft.level.gridX;
        int pairs = removed % 3 == 1 ? 1 : removed % 3 == 2 && width % 2 == 0 ? 2 : 0;
        int middles = removed % 3 == 2 && width % 2 == 1 ? 1 : 0;
        const auto cut = [&](Vec2Int at) {
            CellConfig& cell = *draft.level.GetCellConfig(at.x, at.y);
            cell.passengers.clear();
            cell.SetDisabled(true);
        };
        for (int y = draft.level.gridY - 1; y >= 0 && (pairs > 0 || middles > 0); --y) {
            if (middles > 0 && IsFreeCell(draft, {width / 2, y})) {
                cut({width / 2, y});
                --middles;
            }
            for (int x = 0; x < width / 2 && pairs > 0; ++x) {
                if (draft.level.GetCellConfig(x, y)->IsCellDisabled()) continue;
                // The outermost open cell of the row, and its mirror image.
                if (!IsFreeCell(draft, {x, y}) || !IsFreeCell(draft, {width - 1 - x, y})) break;
                cut({x, y});
                cut({width - 1 - x, y});
                --pairs;
            }
        }
        return pairs == 0 && middles == 0;
    }

    /// Plank carriers in front of the river, in mirrored pairs where the board allows.
    static bool CarryPlanks(Draft& draft, int front, int planks, Random& random) {
        std::vector<Vec2Int> cells;
        for (int y = 0; y < front; ++y) {
            for (int x = 0; x <= (draft.level.gridX - 1) / 2; ++x) {
                if (IsFreeCell(draft, {x, y})) cells.push_back({x, y});
            }
        }
        random.Shuffle(cells);
        int carried = 0;
        for (const Vec2Int at : cells) {
            const Vec2Int mirror{draft.level.gridX - 1 - at.x, at.y};
            const int pair = mirror == at ? 1 : 2;
            if (carried + pair > planks || !IsFreeCell(draft, mirror)) continue;
            for (const Vec2Int carrier : {at, mirror}) {
                if (draft.IsTaken(carrier)) continue;
                draft.level.GetCellConfig(carrier.x, carrier.y)->passengers.at(0).BridgeWoodData.Color =
                    BridgeObstacleColor::Default;
                draft.Take(carrier);
                ++carried;
            }
        }
        return carried == planks;
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeBridge(std::string_view name, int unlockLevel) {
    return std::make_unique<BridgeModule>(name, unlockLevel);
}

}  // namespace levels::modules
