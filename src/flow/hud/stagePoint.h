#pragma once

#include "Prelude.h"

namespace game {

/// One dot of the stage row.
class stagePoint : public Component {
public:
    void UpdateStagePoint(bool status) { greenSprite->SetActive(status); }

    Ref<Object> greenSprite;
};

}  // namespace game
