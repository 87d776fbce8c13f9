#pragma once

#include "Prelude.h"

namespace game {

/// The block of a failure popup that shows the quest passengers at stake.
/// TODO(dynamic quest): always switched off.
class DynamicQuestLevelFailPopup : public Component {
public:
    void Initialize(int /*collectable*/) {}
};

}  // namespace game
