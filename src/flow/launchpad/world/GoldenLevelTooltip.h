#pragma once

#include "Prelude.h"

namespace game {

/// Explains, once in the life of an installation, why a level marker is golden.
class GoldenLevelTooltip : public Component {
public:
    static constexpr const char* kClip = "Show";

    static bool TooltipShown();
    static void SetTooltipShown(bool shown);

    void TryShowTooltip();

    Ref<Animator> tooltipFeedback;

private:
    void OnDisable() override;
    void Play();
};

}  // namespace game
