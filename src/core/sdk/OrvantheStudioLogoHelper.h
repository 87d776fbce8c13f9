#pragma once

#include "Prelude.h"

namespace game {

/// Shows the studio's logo, in a build that has one; otherwise the picture stays hidden.
class OrvantheStudioLogoHelper : public Component {
public:
    Ref<ui::Image> picture;

private:
    void OnEnable() override;
};

}  // namespace game
