/*
 * Decides on creation which splash is seen and how it goes away. The everyday one leaves both to
 * its clip, while `Dress` swaps the picture, types dots and fades the group out after the
 * configured time.
 */
#include "core/splash/SplashScreenController.h"

#include "core/config/HalloweenConfig.h"
#include "core/config/RemoteValues.h"

namespace game {
namespace {

constexpr int kDotCount = 3;
constexpr float kTypingSeconds = 2;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void SplashScreenController::OnCreate() {
    const auto halloweenConfig = RemoteValues::HalloweenConfig();
    // Halloween is asked first, so it wins when both seasons are active.
    if (halloweenConfig->SplashScreenHalloweenActive) {
        Dress(halloween, halloweenConfig->HalloweenSplashScreenDuration);
    } else if (RemoteValues::ChristmasSplashActive()) {
        Dress(christmas, RemoteValues::ChristmasSplashDuration());
    } else {
        defaultAnimation->Play("Splash");
    }
    // The first frame shows it, and making its icons and letters there would hold that frame up.
    ui::PrepareShown(*SceneObject());
}

void SplashScreenController::Dress(const Dressing& dressing, float seconds) {
    everydayBackdrop->SetActive(false);
    dressing.backdrop->SetActive(true);
    splashImage->sprite = dressing.sprite;
    textObject->SetActive(true);

    // Rounds to whole dots: a share of 0.1 gives none, 0.4 one, 0.5 two and 1 three.
    const auto type = [this](float share) { loadingText->SetText(std::string(std::lround(share * kDotCount), '.')); };
    const Tween typing = Tween::Progress(this, kTypingSeconds, type).Ease(Ease::Linear).Loops(kForever);
    Tween::Fade(group, 0, kFadeSeconds).Delay(seconds).OnComplete([this, typing] {
        // The typing loops forever, so it has to be ended explicitly along with the splash.
        SetActive(false);
        typing.Kill();
    });
}

}  // namespace game
