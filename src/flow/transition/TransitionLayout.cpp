/*
 * Builds the cover as a hidden canvas and hands it to a ScreenTransitionAPI. That component sits
 * on its own object, because the canvas is switched off between fades.
 */
#include "flow/transition/TransitionLayout.h"

#include "art/Kit.h"
#include "flow/transition/ScreenTransitionAPI.h"

namespace game {

void InstallTransition() {
    const ui::Node canvas = kit::Canvas("TransitionCover", kit::kTransitionLayer).Hidden();
    kit::Box(canvas, "Cover", {.top = kit::Blue.top, .bottom = kit::Indigo.top}).Stretch(-4);
    const auto bus = kit::Icon(canvas, "bus", 340).At(0, 90);
    kit::Breathe(bus);
    kit::Label(canvas, "All Aboard!", 110).At(0, -150);

    const auto transition = Object::Create("ScreenTransition")->Add<ScreenTransitionAPI>();
    transition->canvas = canvas;
    transition->canvasGroup = canvas.Add<ui::Group>();
    // At 0 the cover counts as uncovered, so an early FadeIn completes immediately.
    transition->canvasGroup->SetAlpha(0);
}

}  // namespace game
