/*
 * Draws one booster button from the last view model it was given and turns clicks into
 * `OnButtonTapped`. The stored model also decides what a tap does, so `Render` must run again
 * after a change in level, stock or availability.
 */
#include "aids/boosters/BoosterButtonView.h"

#include "board/gameplay/GameplayManager.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kBumpBy = 0.15f;
constexpr float kBumpSeconds = 0.3f;

}  // namespace

void BoosterButtonView::OnCreate() {
    button->onClick.Add(this, &BoosterButtonView::ButtonTapped);
}

void BoosterButtonView::Render(const BoosterButtonViewModel& viewModel) {
    viewModel_ = viewModel;
    const bool unlocked = viewModel.IsUnlocked();
    holderLocked->SetActive(!unlocked);
    holderUnlocked->SetActive(unlocked);
    holderCounter->SetActive(unlocked);
    textLevelUnlock->SetText(fmt::format("Level {}", viewModel.levelUnlock));
    textCounter->SetText(std::to_string(viewModel.counter));
    countObj->SetActive(viewModel.counter > 0);
    plusObj->SetActive(viewModel.counter <= 0);
}

void BoosterButtonView::ButtonTapped() {
    // A locked booster, or a board with no passenger on its slots, swallows the tap without an
    // event.
    if (!IsUnlocked() || !Service<GameplayManager>()->IsAnyPassengerOnSlots()) return;
    // Listeners still hear of this tap, but the button doesn't bump.
    if (viewModel_.isDisabled) return OnButtonTapped.Raise(true);
    BumpScale();
    OnButtonTapped.Raise(false);
}

void BoosterButtonView::BumpScale() {
    // Stops a punch still running and restores the scale, so quick taps don't start from a
    // stretched face.
    Tween::KillAll(button->face);
    button->face->SetLocalScale(1);
    Tween::PunchScale(button->face, Vec3(kBumpBy), kBumpSeconds, 1);
}

void BoosterButtonView::PlayFXTapped() {
    Call(fxTapped);
}

void BoosterButtonView::ChangeImage(std::string sprite) {
    image->sprite = std::move(sprite);
}

void BoosterButtonView::ChangeImageRect(Vec2 anchoredPosition, Vec2 size) {
    image->SceneObject()->SetAnchoredPosition(anchoredPosition);
    image->SceneObject()->rect->sizeDelta = size;
}

}  // namespace game
