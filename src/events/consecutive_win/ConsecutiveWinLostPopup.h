#pragma once

#include "Prelude.h"

namespace game {

class ConsecutiveWinCaseView;

/// The block of a failure popup that shows the case of the run of wins at stake.
class ConsecutiveWinLostPopup : public Component {
public:
    /// -1 stands for the stored count.
    void Initialize(int winCount);
    // The failure popup shows and hides the block itself.
    void Show() {}
    void Hide() {}

    Ref<ConsecutiveWinCaseView> caseView;
};

}  // namespace game
