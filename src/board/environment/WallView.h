#pragma once

#include "Prelude.h"
#include "board/environment/WallShape.h"

namespace game {

/// One piece of wall.
class WallView : public Component {
public:
    /// After each placement.
    void PositionsSet();

    WallType wallType = WallType::none;
    bool isTallWall = false;
    /// What it is put together from; each is its own mirror image along x.
    std::vector<Ref<Object>> parts;
};

/// A piece that looks different where it touches the open outside.
class NewEnvironmentWallView : public WallView {
public:
    /// The mask hides the board's floor under the piece.
    void ControlSpriteMask(bool isActive) { spriteMask->SetActive(isActive); }
    void SetBorders(bool showBorders);

    Ref<Object> spriteMask;
    Ref<Object> withBorder;
    Ref<Object> withoutBorder;
};

/// One unit across; the renderer scales it to a cell.
Ref<WallView> BuildWall(const Target& parent, WallType type, bool isTall, bool isNewEnvironment);

}  // namespace game
