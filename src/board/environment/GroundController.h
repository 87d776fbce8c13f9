#pragma once

#include "Prelude.h"

namespace game {

/// Gives the old environment's floor another look on stages with bridges or locked areas.
class GroundController : public Component {
public:
    void ChangeGroundMaterial(bool defaultMat);

    Ref<MeshRenderer> backGround;
    Material defaultMaterial;
    Material stencilMaterial;

private:
    void OnCreate() override;
};

}  // namespace game
