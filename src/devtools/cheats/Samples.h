#pragma once
// A small component that shows how the studio's helpers are driven. The game never adds it to its scene.

#include "Prelude.h"

namespace game {

/// Logs one remapped number.
class DemoExtensionsManager : public Component {
private:
    void Start() override;
};

}  // namespace game
