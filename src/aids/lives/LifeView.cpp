/*
 * Draws the lives counter and moves it between the place it was built in and one beside the
 * profile. Rendering places it again, so a change of the remote profile setting takes effect at
 * the next render.
 */
#include "aids/lives/LifeView.h"

#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"

namespace game {

// Subscribes at creation, as the counter may start hidden when the game opens on a level.
void LifeView::OnCreate() {
    const ui::Node self = SceneObject();
    // Recorded before Place can move the counter, as this is its only way back from beside the
    // profile.
    initialPosition_ = self->AnchoredPosition();
    initialAnchorMin_ = self->rect->anchorMin;
    initialAnchorMax_ = self->rect->anchorMax;
    Hub().UpdateTopBarByMainMenu.Add(this, &LifeView::UpdateTopBarByMainMenu);
}

void LifeView::Render(int lives) {
    lifeText->SetText(std::to_string(lives));
    Place();
}

void LifeView::RenderUnlimited() {
    Place();
    lifeText->SetText("<sprite=infinity>");
}

void LifeView::RenderFull() {
    Place();
    lifeText->SetText("FULL");
}

void LifeView::UpdateTopBarByMainMenu(bool value) {
    onLaunchpad_ = value;
    Place();
}

void LifeView::Place() {
    const ui::Node self = SceneObject();
    if (onLaunchpad_ && RemoteValues::ProfileIsActive()) {
        // Only x is given anew and y stays as it stands: with -133 the counter sits 133 units left
        // of the top centre.
        self.Anchor(ui::kTop).At(xBesideProfile, self->AnchoredPosition().y);
    } else {
        self.Anchors(initialAnchorMin_, initialAnchorMax_).At(initialPosition_.x, initialPosition_.y);
    }
}

}  // namespace game
