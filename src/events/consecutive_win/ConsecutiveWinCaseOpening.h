#pragma once

#include "Prelude.h"

namespace game {

/// The case of free power-ups that opens as a level starts.
/// TODO(consecutive win): always switched off.
class ConsecutiveWinCaseOpening : public Component {
public:
    void Show(Action onComplete) { Call(onComplete); }
};

}  // namespace game
