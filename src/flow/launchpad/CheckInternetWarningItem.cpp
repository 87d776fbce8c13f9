/*
 * Plays the toast's rise and fade from the start on every call.
 */
#include "flow/launchpad/CheckInternetWarningItem.h"

namespace game {

void CheckInternetWarningItem::SetAnimation(std::string text) {
    warningText->SetText(std::move(text));
    // An earlier run left going would hide the toast in the middle of the new one.
    showRoutine_.Stop();
    showRoutine_ = StartRoutine(Show());
}

Routine CheckInternetWarningItem::Show() {
    const Ref<Object> toast = SceneObject();
    Tween::KillAll(toast);
    Tween::KillAll(group);
    group->SetAlpha(1);
    toast->SetAnchoredPosition({toast->AnchoredPosition().x, defaultPosY_});
    Tween::LocalMoveY(toast, defaultPosY_ + upDistance, moveDuration).OnComplete([this] {
        Tween::Fade(group, 0, fadeDuration);
    });
    // With the defaults, 0.5 + 0.5 = 1 second.
    co_await Seconds(moveDuration + fadeDuration);
    SetActive(false);
}

}  // namespace game
