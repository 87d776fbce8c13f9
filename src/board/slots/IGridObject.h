#pragma once

#include "Prelude.h"

namespace game {

/// Anything that occupies a cell of the board. Row 0 of a grid index is the exit row, so the level file's cell (x, y)
/// has the index (x, y + 1).
class IGridObject {
public:
    virtual ~IGridObject() = default;

    virtual Vec2Int GridIndex() const = 0;
    virtual void SetGridIndex(Vec2Int gridIndex) = 0;
    virtual Vec3 GetWorldPosition() const = 0;
    virtual Ref<Object> GetSceneObject() const = 0;
};

/// The cells stepped on, in walking order.
using GridPath = std::vector<Ref<IGridObject>>;

/// The base of every component that stands on the grid.
class GridObject : public Component, public IGridObject {
public:
    Vec2Int GridIndex() const override { return gridIndex_; }
    void SetGridIndex(Vec2Int gridIndex) override { gridIndex_ = gridIndex; }
    Vec3 GetWorldPosition() const override { return Position(); }
    Ref<Object> GetSceneObject() const override { return SceneObject(); }

private:
    Vec2Int gridIndex_{0};
};

/// A cell of the exit row, where every path ends.
class SlotExit : public GridObject {};

}  // namespace game
