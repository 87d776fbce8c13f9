#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "core/widgets/CompoundText.h"

namespace game {

class RemainingTimeText;
class RewardUI;

/// One strip of the quest's progress: the quest's passenger, the bar toward the tier being filled with that tier's
/// reward, and the time left. The home screen's bar is one, and each page of the quest's panel has one.
struct DynamicQuestProgress {
    Ref<ui::Image> questIcon;
    Ref<kit::Bar> fill;
    Ref<CompoundText> countText;
    Ref<RewardUI> reward;
    Ref<RemainingTimeText> countdown;
    Ref<Object> countdownHolder;
    Ref<Object> completedText;
    Ref<Object> timeFinishedText;
};

}  // namespace game
