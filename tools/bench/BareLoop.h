#pragma once

#include "Prelude.h"

struct SDL_Window;

namespace game::bench {

/// The yardstick: a surface of four samples a pixel and one lit, instanced draw call, with nothing of the engine in
/// between.
class BareLoop {
public:
    explicit BareLoop(Vec2Int size = {540, 960});
    ~BareLoop();

    void Clear();
    /// Draws and finishes a frame of about that many triangles: a grid of balls across the screen, with smooth edges.
    void Draw(int triangles);

private:
    void Prepare();

    Vec2Int size_;
    SDL_Window* window_;
    void* context_;
    unsigned program_ = 0;
    std::array<unsigned, 2> framebuffers_{};
    int ballIndices_ = 0;
};

}  // namespace game::bench
