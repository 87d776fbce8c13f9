#pragma once
// A winning order of taps for a level record, and a graph of who stands next to whom.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

struct GameplayMove {
    /// The cell of the level record whose passenger is tapped.
    Vec2Int Grid;
};

struct GameplaySolution {
    std::vector<GameplayMove> Moves;
};

class GameplaySolver {
public:
    /// The least bench that any player has.
    static constexpr int kBenchPlaces = 5;

    /// Searches the level with the level tool's player, and gives the taps of a win where it finds one; otherwise
    /// the solution has no moves and the answer is false.
    static bool Solve(const LevelConfig& levelConfig, GameplaySolution& solution, int benchPlaces = kBenchPlaces);
};

/// A cell that holds passengers, and the cells beside it that hold passengers too.
class GameplayNode {
public:
    GameplayNode(Vec2Int position, ColorEnum color) : Position(position), Color(color) {}

    /// Two positions that differ by 100 columns and one row less share an id, as the grid is never that wide.
    static int GetIdFromPosition(Vec2Int position) { return position.y * 100 + position.x; }
    int Hash() const { return Position.x + Position.y * 100; }
    bool operator==(const GameplayNode& other) const { return Hash() == other.Hash(); }
    void AddNeighbor(GameplayNode* node) { Neighbors.push_back(node); }

    std::vector<GameplayNode*> Neighbors;
    Vec2Int Position;
    ColorEnum Color;
};

/// Links a root to every cell of row 0 that holds passengers, and each such cell to its four neighbours that hold
/// passengers. Every node is made once and expanded once, so the graph is as large as the board.
class GameplayTree {
public:
    explicit GameplayTree(LevelConfig config);

    const GameplayNode& Root() const { return *_root; }
    /// Every node but the root.
    const std::vector<std::unique_ptr<GameplayNode>>& Nodes() const { return _nodes; }
    /// The node of that cell, or null.
    const GameplayNode* Find(Vec2Int position) const;

private:
    GameplayNode* Lookup(Vec2Int position) const;
    GameplayNode* FindOrAdd(Vec2Int position, std::vector<GameplayNode*>& toExpand);
    bool HoldsPassengers(Vec2Int position) const;

    std::unique_ptr<GameplayNode> _root;
    std::vector<std::unique_ptr<GameplayNode>> _nodes;
    LevelConfig _config;
};

}  // namespace game
