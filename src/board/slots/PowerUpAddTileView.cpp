/*
 * Grows a place's tiles from nothing and shrinks them away again, with delayed steps that belong
 * to the view so that a new `Render` can cancel them.
 */
#include "board/slots/PowerUpAddTileView.h"

#include "board/slots/SlotWaiting.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.3f;
// Has to outlast `kShrinkSeconds`, or the object would vanish while its tiles are still shrinking.
constexpr float kGoneSeconds = 1;

}  // namespace

std::vector<Ref<Object>> PowerUpAddTileView::Tiles() const {
    std::vector<Ref<Object>> tiles;
    if (!powerUpSlot) return tiles;
    for (const Ref<Object>& tile : {powerUpSlot->defaultTile.root, powerUpSlot->newEnvironmentTile.root}) {
        if (tile) tiles.push_back(tile);
    }
    return tiles;
}

void PowerUpAddTileView::Render(float delay, Ref<SlotWaiting> place) {
    powerUpSlot = std::move(place);
    // A `Hide` from less than a second ago would otherwise still switch the view off after it is
    // shown again.
    Tween::KillAll(this);
    for (const Ref<Object>& tile : Tiles()) {
        Tween::KillAll(tile);
        // Starts the tiles at zero at once, so that they stay invisible during `delay`.
        tile->SetLocalScale(0);
    }
    SetActive(true);
    Tween::After(this, delay, [this] {
        for (const Ref<Object>& tile : Tiles()) Tween::Scale(tile, 1, kGrowSeconds).Ease(Ease::OutBack);
        powerUpSlot->PlayParticleUnlock();
    });
}

void PowerUpAddTileView::Hide() {
    for (const Ref<Object>& tile : Tiles()) Tween::Scale(tile, 0, kShrinkSeconds).Ease(Ease::InBack);
    if (powerUpSlot) powerUpSlot->PlayParticleUnlock();
    Tween::After(this, kGoneSeconds, [this] { SetActive(false); });
}

Ref<PowerUpAddTileView> BuildPowerUpAddTileView(const Ref<SlotWaiting>& place) {
    const auto view = place->SceneObject()->Add<PowerUpAddTileView>();
    view->powerUpSlot = place;
    return view;
}

Ref<Object> BuildPowerUpSlotEffect(const Ref<SlotWaiting>& place) {
    return Object::Create("PowerUpSlotEffect", place);
}

}  // namespace game
