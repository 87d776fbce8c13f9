/*
 * Finds a shortest path between two cells by always expanding the entry with the lowest sum of
 * steps taken and straight distance left. The grid has no bounds, so only the obstacles limit the
 * search. Equal estimates leave the multimap in the order they were added.
 */
#include "board/pathfinding/PathfindingGeneral.h"

namespace game {
namespace {

constexpr std::array<Vec2Int, 4> kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

std::vector<Vec2Int> ReconstructPath(const GridMap<Vec2Int>& cameFrom, Vec2Int goal) {
    std::vector<Vec2Int> path{goal};
    while (cameFrom.contains(path.back())) path.push_back(cameFrom.at(path.back()));
    std::ranges::reverse(path);
    return path;
}

}  // namespace

std::vector<Vec2Int> PathfindingGeneral::FindPath(Vec2Int start, Vec2Int goal, const GridSet& obstacles) {
    std::multimap<int, Vec2Int> byEstimate{{0, start}};
    GridMap<int> cost{{start, 0}};
    GridMap<Vec2Int> cameFrom;

    while (!byEstimate.empty()) {
        const Vec2Int current = byEstimate.extract(byEstimate.begin()).mapped();
        if (current == goal) return ReconstructPath(cameFrom, goal);

        const int nextCost = cost.at(current) + 1;
        for (const Vec2Int direction : kDirections) {
            const Vec2Int next = current + direction;
            // Only a strictly cheaper way replaces a known one. The start costs 0, so it never
            // gets a predecessor, and `ReconstructPath` stops there.
            if (obstacles.contains(next) || (cost.contains(next) && cost.at(next) <= nextCost)) continue;
            cost[next] = nextCost;
            cameFrom[next] = current;
            byEstimate.emplace(nextCost + GridDistance(next, goal), next);
        }
    }
    return {};
}

}  // namespace game
