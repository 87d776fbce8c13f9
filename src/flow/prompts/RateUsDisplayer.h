#pragma once

#include "Prelude.h"

namespace game {

/// Asks for a rating once in the life of an installation, just after a win.
class RateUsDisplayer : public Component {
public:
    void HandleLevelCompleted(int finishedLevel);

    Action showDialog;

private:
    void Start() override;
};

}  // namespace game
