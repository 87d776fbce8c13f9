#pragma once

#include "Prelude.h"

namespace game {

/// The block of a failure popup that shows the run of wins at stake.
/// TODO(consecutive win): always switched off.
class ConsecutiveWinLostPopup : public Component {
public:
    void Initialize(int /*winCount*/) {}
    void Show() {}
};

}  // namespace game
