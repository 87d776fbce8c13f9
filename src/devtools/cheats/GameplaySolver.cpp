/*
 * Gives a level's winning taps in the form of moves, and builds a graph of the cells that hold
 * passengers. Solve leaves the playing to the level rules, while GameplayTree works from the
 * record alone and grows outwards from row 0, so passengers with no chain of occupied neighbours
 * to that row get no node.
 */
#include "devtools/cheats/GameplaySolver.h"

#include "devtools/levels/Rules.h"

namespace game {

bool GameplaySolver::Solve(const LevelConfig& levelConfig, GameplaySolution& solution, int benchPlaces) {
    // Cleared first, so that a failed search cannot leave the moves of an earlier one.
    solution = {};
    const std::optional<std::vector<Vec2Int>> taps = levels::FindWinningTaps(levelConfig, benchPlaces);
    if (!taps) return false;
    for (const Vec2Int at : *taps) solution.Moves.push_back({at});
    return true;
}

GameplayTree::GameplayTree(LevelConfig config)
    : _root(std::make_unique<GameplayNode>(Vec2Int{-1, -1}, ColorEnum::None)), _config(std::move(config)) {
    std::vector<GameplayNode*> toExpand;
    for (int x = 0; x < _config.gridX; ++x) {
        if (HoldsPassengers({x, 0})) _root->AddNeighbor(FindOrAdd({x, 0}, toExpand));
    }
    // Each node is expanded when it is made, and only then.
    constexpr std::array<Vec2Int, 4> kSides{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    while (!toExpand.empty()) {
        GameplayNode* node = toExpand.back();
        toExpand.pop_back();
        for (const Vec2Int side : kSides) {
            const Vec2Int next = node->Position + side;
            if (HoldsPassengers(next)) node->AddNeighbor(FindOrAdd(next, toExpand));
        }
    }
}

const GameplayNode* GameplayTree::Find(Vec2Int position) const {
    return Lookup(position);
}

GameplayNode* GameplayTree::Lookup(Vec2Int position) const {
    // Cell (3, 2) has the id 203.
    const int id = GameplayNode::GetIdFromPosition(position);
    for (const auto& node : _nodes) {
        if (GameplayNode::GetIdFromPosition(node->Position) == id) return node.get();
    }
    return nullptr;
}

// The position must hold passengers, as the first one's colour is read without a test. Nodes are
// held by pointer, so the raw pointers in neighbour lists stay valid while _nodes grows. Two
// occupied neighbours end up in each other's lists.
GameplayNode* GameplayTree::FindOrAdd(Vec2Int position, std::vector<GameplayNode*>& toExpand) {
    if (GameplayNode* found = Lookup(position)) return found;
    const CellConfig* cell = _config.GetCellConfig(position.x, position.y);
    _nodes.push_back(std::make_unique<GameplayNode>(position, cell->passengers.front().color));
    toExpand.push_back(_nodes.back().get());
    return _nodes.back().get();
}

bool GameplayTree::HoldsPassengers(Vec2Int position) const {
    const CellConfig* cell = _config.GetCellConfig(position.x, position.y);
    return cell && cell->HasPassengers();
}

}  // namespace game
