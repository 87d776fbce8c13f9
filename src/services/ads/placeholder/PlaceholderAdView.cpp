/*
 * Runs one placeholder ad from fade-in to destruction. The end of the playback and the close
 * button both lead to Close, which differs only in the result it passes on.
 */
#include "services/ads/placeholder/PlaceholderAdView.h"

namespace game {

constexpr float kFadeSeconds = 0.15f;

void PlaceholderAdView::Play(float seconds, std::function<void(bool)> onClosed) {
    onClosed_ = std::move(onClosed);
    closeButton->onClick.Add(this, [this] { Close(false); });
    Tween::Fade(group, 1, kFadeSeconds);
    playback_ = Tween::Progress(this, seconds, [this, seconds](float played) {
        progress->SetFill(played);
        // Rounded up, so half of 5 seconds reads "3s" and "0s" appears only at the end.
        progress->label->SetText(fmt::format("{:.0f}s", std::ceil(seconds * (1 - played))));
    });
    playback_.Ease(Ease::Linear).OnComplete([this] { Close(true); });
}

void PlaceholderAdView::Close(bool watched) {
    // Stops the countdown, so its completion cannot call Close again during the fade.
    playback_.Kill();
    group->interactable = false;
    Tween::KillAll(group);
    Tween::Fade(group, 0, kFadeSeconds).OnComplete([this, watched] {
        SceneObject()->Destroy();
        Call(onClosed_, watched);
    });
}

}  // namespace game
