#include "aids/tutorials/TutorialsLayout.h"

#include "aids/tutorials/TutorialController.h"
#include "art/Kit.h"

namespace game {
namespace {

constexpr float kFingerSize = 190;
// The finger's tip lies near the top of its picture, a little left of centre.
constexpr Vec2 kTipOffset{22, -92};

// The first level's passengers: the red row next to the exits, then the blue one behind it.
const std::vector<Vec2Int> kFirstLevelSteps{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};

}  // namespace

void InstallTutorials() {
    const ui::Node canvas = kit::Canvas("FirstLevelTutorial", kit::kTutorialLayer);
    const auto controller = canvas.Add<TutorialController>();
    controller->steps = kFirstLevelSteps;
    controller->colliderToAvoidClick = kit::Scrim(canvas, kClear).Named("TutorialBlocker").Hidden()->SceneObject();
    const ui::Node holder = canvas.Child("TapCarHolder").Floating();
    controller->holderTutorialTapCar = holder;
    const ui::Node finger = holder.Child("Finger").Size(kFingerSize, kFingerSize);
    kit::Icon(finger, "finger", kFingerSize).At(kTipOffset.x, kTipOffset.y);
    controller->finger = finger;
    canvas->SetActive(false);
}

}  // namespace game
