#include "engine/Runtime.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Elements.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

/// After a stall the game goes on from where it was rather than leaping ahead.
constexpr double kLongestFrameSeconds = 1.0 / 3;

}  // namespace

Runtime::Runtime(uint64_t seed, Vec2Int screenSize) {
    ResetFailedSteps();
    Random::Game() = Random(seed);
    Random::Looks() = Random(~seed);
    Screen::SetSize(screenSize);
}

Runtime::~Runtime() {
    scene_.NotifyQuit();
    Tween::DropAll();
    Routines::StopAll();
}

void Runtime::Step(double seconds, const Action& draw) {
    Time::Advance(float(std::min(seconds, kLongestFrameSeconds)), seconds);
    Input::BeginFrame();
    PerGame<ui::PointerRouter>().Update();
    scene_.StartComponents();
    scene_.Update();
    Routines::Update();
    Tween::UpdateAll();
    // What was first shown during this frame starts before it is drawn.
    scene_.StartComponents();
    scene_.LateUpdate();
    ui::LayOutCanvases();
    if (draw) draw();
    Routines::EndFrame();
    scene_.FreeDestroyed();
}

}  // namespace engine
