#pragma once

#include "engine/render/Painter.h"

namespace engine {

/// Draws the current scene into one picture: what the main camera sees, and the interface over it.
class FrameRenderer {
public:
    FrameStats Draw();
    const gl::Surface& Picture() const { return picture_.value(); }

private:
    FrameStats stats_;
    WorldRenderer world_{stats_};
    Painter painter_{world_, stats_};
    std::optional<gl::Surface> picture_;
};

}  // namespace engine
