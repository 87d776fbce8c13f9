/*
 * Fades the popup's group in and out, with taps off during either fade. Both directions share one
 * tween, so a new fade replaces the last.
 */
#include "core/widgets/SimplePopupView.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.4f;

}  // namespace

void SimplePopupView::Show(Action onTapped) {
    onTapped_ = std::move(onTapped);
    const Ref<ui::Group> group = BeginFade();
    // Made clear before it is activated, so that it does not appear at full strength first.
    group->SetAlpha(0);
    fade_ = Tween::Fade(group, 1, kFadeInSeconds).OnComplete([group] { group->interactable = true; });
    SetActive(true);
}

void SimplePopupView::Hide() {
    const Ref<ui::Group> group = BeginFade();
    fade_ = Tween::Fade(group, 0, kFadeOutSeconds).OnComplete([group] { group->SetActive(false); });
}

Ref<ui::Group> SimplePopupView::BeginFade() {
    fade_.Kill();
    const Ref<ui::Group> group = SceneObject()->FindOrAdd<ui::Group>();
    group->interactable = false;
    return group;
}

}  // namespace game
