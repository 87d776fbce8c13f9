#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

/// One booted game as the engine sees it: a scene, its clocks and its frame. It needs no window.
class Runtime {
public:
    explicit Runtime(uint64_t seed = 1, Vec2Int screenSize = {540, 960});
    /// Sends the quit step, then destroys everything.
    ~Runtime();

    Scene& GetScene() { return scene_; }

    /// One frame: input, start, update, routines and tweens, late update, layout, `draw`, end-of-frame waits.
    /// Game time advances by `seconds`, but by a third of a second at most; real time by all of it.
    void Step(double seconds, const Action& draw = {});

private:
    Scene scene_;
};

}  // namespace engine
