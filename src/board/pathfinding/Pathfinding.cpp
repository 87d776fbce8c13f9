/*
 * Holds the cells of a stage and searches them for walks to an exit. `ResetPathfinding` has to
 * come before the cells of another stage are added, since a known index keeps its first object.
 * Whether a slot is free is read from the slot during each search, so passengers may move without
 * the grid being rebuilt. `GetShortPath` searches from one start towards the nearest exit, while
 * `CellsWithPath` floods outwards from all exits at once.
 */
#include "board/pathfinding/Pathfinding.h"

#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "core/sdk/OrvantheLog.h"

namespace game {
namespace {

/// This order decides between equally short walks: towards the exits, left, right, back.
constexpr std::array<Vec2Int, 4> kSteps{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

}  // namespace

void Pathfinding::ResetPathfinding() {
    gridDictionary_.clear();
    exits_.clear();
}

void Pathfinding::AddGridObject(const Ref<IGridObject>& gridObject) {
    const Cell cell{gridObject, gridObject.As<Slot>(), bool(gridObject.As<SlotExit>())};
    const bool isNew = gridDictionary_.try_emplace(gridObject->GridIndex(), cell).second;
    // Only a newly stored cell may add an exit; otherwise a repeated index would be listed twice.
    if (isNew && cell.isExit) exits_.push_back(gridObject->GridIndex());
}

GridPath Pathfinding::GetShortPath(const Ref<Slot>& start) const {
    const Vec2Int origin = start->GridIndex();
    // The start needs only to be known, not free, as its own passenger usually stands on it.
    if (!gridDictionary_.contains(origin)) {
        const std::string problem =
            fmt::format("No path can start at ({}, {}): the cell is not walkable", origin.x, origin.y);
        OrvantheLog::LogError("Pathfinding", problem, true);
        Log::Error("{}", problem);
        return {};
    }

    struct Open {
        Vec2Int index;
        int estimate;
    };
    std::vector<Open> open{{origin, Heuristic(origin)}};
    GridSet closed;
    GridMap<int> cost{{origin, 0}};
    GridMap<Vec2Int> cameFrom;

    while (!open.empty()) {
        // Of equal estimates this takes the earliest, which is what makes the walk predictable.
        const auto best = std::ranges::min_element(open, {}, &Open::estimate);
        // Copied because the erase below invalidates `best`.
        const Vec2Int current = best->index;
        if (gridDictionary_.at(current).isExit) return ReconstructPath(cameFrom, current);
        open.erase(best);
        closed.insert(current);

        const int nextCost = cost.at(current) + 1;
        for (const Vec2Int step : kSteps) {
            const Vec2Int next = current + step;
            // A closed cell never needs another look: each step costs 1 and changes the heuristic
            // by at most 1, so its first cost is already the lowest.
            if (closed.contains(next) || !IsWalkable(next)) continue;

            auto listed = std::ranges::find(open, next, &Open::index);
            if (listed == open.end()) {
                // The 0 is a placeholder that is overwritten below. Taking the iterator from
                // `insert` matters, as the vector may have moved its elements.
                listed = open.insert(listed, {next, 0});
            } else if (nextCost >= cost.at(next)) {
                continue;
            }
            listed->estimate = nextCost + Heuristic(next);
            cost[next] = nextCost;
            cameFrom[next] = current;
        }
    }
    return {};
}

GridSet Pathfinding::CellsWithPath() const {
    GridSet reached(exits_.begin(), exits_.end());
    std::vector<Vec2Int> frontier = exits_;
    while (!frontier.empty()) {
        const Vec2Int current = frontier.back();
        frontier.pop_back();
        for (const Vec2Int step : kSteps) {
            const Vec2Int next = current + step;
            // An occupied cell at the edge of the flood has a path too, but the flood stops there.
            const bool isNew = gridDictionary_.contains(next) && reached.insert(next).second;
            // Only free cells carry the flood on, because a walk may start on an occupied cell but
            // not pass through it.
            if (isNew && IsWalkable(next)) frontier.push_back(next);
        }
    }
    return reached;
}

bool Pathfinding::IsWalkable(Vec2Int index) const {
    const auto found = gridDictionary_.find(index);
    if (found == gridDictionary_.end()) return false;
    const Cell& cell = found->second;
    if (cell.isExit) return true;
    // A passenger that is moving in a group does not block its slot.
    return cell.slot && (!cell.slot->characterInTop || cell.slot->characterInTop->isMovingInGroup);
}

int Pathfinding::Heuristic(Vec2Int index) const {
    if (exits_.empty()) return 0;
    const auto distance = [index](Vec2Int exit) { return GridDistance(index, exit); };
    // With exits at (0, 0) and (4, 0), the cell (3, 2) is 5 and 3 steps away, so the estimate is
    // 3.
    return distance(*std::ranges::min_element(exits_, {}, distance));
}

GridPath Pathfinding::ReconstructPath(const GridMap<Vec2Int>& cameFrom, Vec2Int last) const {
    GridPath path;
    // The start has no entry in `cameFrom`, which ends the loop and keeps the start out of the
    // path.
    for (Vec2Int index = last; cameFrom.contains(index); index = cameFrom.at(index)) {
        path.push_back(gridDictionary_.at(index).object);
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace game
