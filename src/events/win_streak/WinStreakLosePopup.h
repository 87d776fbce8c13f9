#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The block of a failure popup that shows what giving up costs the streak: the tier now and the one it falls to.
class WinStreakLosePopup : public LossWarningBlock {
public:
    void Initialize();

    bool IsDue() const override;
    void OnShow() override;
    void OnKeepPlaying() override;
    void OnGiveUp() override;

    Ref<ui::Text> currentTier;
    Ref<ui::Text> checkpointTier;

private:
    /// Survives a keep-playing, so that the next give-up of this popup reports it.
    bool warned_ = false;
};

}  // namespace game
