#pragma once

#include "engine/render/Painter.h"

namespace engine {

/// Draws the current scene into one picture: what the main camera sees, and the interface over it.
class FrameRenderer {
public:
    /// Makes the picture for a screen of `size` and readies the driver for the interface's drawing, so that the first
    /// frame does not wait for either. Draws nothing.
    void Prepare(Vec2Int size);
    /// Lays the frame out and hands it to the driver. `finishLast` is called once in it, just before the world is
    /// handed over, or after the interface where no world shows: the drawing threads finish the frame before while
    /// the game works out this one.
    FrameStats Draw(const std::function<void()>& finishLast);
    const gl::Surface& Picture() const { return picture_.value(); }

private:
    FrameStats stats_;
    WorldRenderer world_{stats_};
    Painter painter_{world_, stats_};
    std::optional<gl::Surface> picture_;
};

}  // namespace engine
