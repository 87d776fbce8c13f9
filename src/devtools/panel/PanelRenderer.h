#pragma once
// Draws the debug panel's lists of triangles with OpenGL ES 3, over the game's finished frame.

#include "Prelude.h"

struct ImDrawData;

namespace game {

/// Made and destroyed while the window's context is current.
class PanelRenderer {
public:
    PanelRenderer();
    ~PanelRenderer();
    PanelRenderer(const PanelRenderer&) = delete;
    PanelRenderer& operator=(const PanelRenderer&) = delete;

    void Draw(const ImDrawData& lists, Vec2Int size);

private:
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};
    unsigned atlas_ = 0;
    int screenUniform_ = -1;
};

}  // namespace game
