#pragma once

#include "Prelude.h"
#include "board/pathfinding/GridIndex.h"
#include "board/slots/IGridObject.h"

namespace game {

class Slot;

/// Finds the way from a cell of one stage to its exit row.
class Pathfinding : public Component {
public:
    void ResetPathfinding();
    /// An index that is already known keeps its first object.
    template <class T>
    void AddGridObjects(const std::vector<Ref<T>>& gridObjects) {
        for (const Ref<T>& gridObject : gridObjects) AddGridObject(gridObject);
    }

    /// The shortest walk, without the start cell and with the exit cell; empty when there is none.
    GridPath GetShortPath(const Ref<Slot>& start) const;
    /// Every cell for which `GetShortPath` would find a walk, at the cost of one search.
    GridSet CellsWithPath() const;

private:
    struct Cell {
        Ref<IGridObject> object;
        Ref<Slot> slot;
        bool isExit = false;
    };

    void AddGridObject(const Ref<IGridObject>& gridObject);
    bool IsWalkable(Vec2Int index) const;
    int Heuristic(Vec2Int index) const;
    GridPath ReconstructPath(const GridMap<Vec2Int>& cameFrom, Vec2Int last) const;

    GridMap<Cell> gridDictionary_;
    std::vector<Vec2Int> exits_;
};

}  // namespace game
