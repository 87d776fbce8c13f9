#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

class ConsecutiveWinCaseView;

/// The block of a failure popup that shows the case of the run of wins at stake.
class ConsecutiveWinLostPopup : public LossWarningBlock {
public:
    /// -1 stands for the stored count.
    void Initialize(int winCount);

    bool IsDue() const override;
    void OnReset() override { Initialize(-1); }

    Ref<ConsecutiveWinCaseView> caseView;
};

}  // namespace game
