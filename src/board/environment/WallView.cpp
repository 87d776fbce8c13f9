#include "board/environment/WallView.h"

namespace game {

void WallView::PositionsSet() {
    // Mirrored triangles would face inwards. Mirroring each part again changes nothing else about it.
    const float mirror = SceneObject()->LocalScale().x < 0 ? -1 : 1;
    for (const Ref<Object>& part : parts) part->SetLocalScale({mirror, 1, 1});
}

void NewEnvironmentWallView::SetBorders(bool showBorders) {
    withBorder->SetActive(showBorders);
    withoutBorder->SetActive(!showBorders);
}

}  // namespace game
