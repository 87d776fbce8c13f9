/*
 * Builds the countdown's clock, with its label, shrinking bar and sparkles, and connects it to the
 * mediator that drives it. The view is registered as a service and also handed to the mediator
 * directly.
 */
#include "aids/countdown/CountdownLayout.h"

#include "aids/countdown/LevelTimerMediator.h"
#include "aids/countdown/LevelTimerView.h"
#include "art/Kit.h"
#include "core/hud/HUDMember.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr Vec2 kClockSize{220, 130};
constexpr Vec2 kFillSize{170, 14};

}  // namespace

void InstallCountdown() {
    const ui::Node canvas = kit::Canvas("Countdown", kit::kBoardLayer + 1);
    const ui::Node safe = kit::SafeArea(canvas);
    const auto clock = kit::Box(safe, "LevelTimer", kit::Chunky(kit::Indigo, 40, 8))
                           .Size(kClockSize.x, kClockSize.y)
                           .Anchor(ui::kTop)
                           .At(kLevelTimerClock.x, kLevelTimerClock.y)
                           .Hidden();
    clock.Add<HUDMember>(HUDElement::LevelTimer);
    const auto view = clock.Add<LevelTimerView>();
    ServiceLocator::Add<LevelTimerView>(view);
    view->bg = clock;
    kit::Icon(clock, "clock", 60).Anchor(ui::kMiddleLeft).At(38, 14);
    view->label = kit::Label(clock, "00:00", 58, 140).At(34, 14);

    // The track is 8 larger than the fill each way, 178 by 22 around 170 by 14. Starting the fill
    // at 4 leaves an even rim of 4.
    const auto track = kit::Box(clock, "Track", kit::Flat(kit::kNavy.WithAlpha(0.6f), kFillSize.y / 2))
                           .Size(kFillSize.x + 8, kFillSize.y + 8)
                           .Anchor(ui::kBottom)
                           .At(0, 18);
    view->fill = kit::Box(track, "Fill", {}).Size(kFillSize.x, kFillSize.y).Dock(ui::kMiddleLeft).At(4, 0);
    // The view needs the full width to work out a partial one.
    view->fillWidth = kFillSize.x;
    const auto flat = [](const kit::Swatch& swatch) {
        return ui::BoxStyle{.top = swatch.top, .bottom = swatch.bottom, .radius = kFillSize.y / 2};
    };
    view->fillStyles = {flat(kit::Green), flat(kit::Orange), flat(kit::Red)};
    const auto sparkles = kit::Sparkles(clock, 200);
    view->addTimeEffect = [sparkles] { sparkles->Play(); };

    // The mediator gets an object of its own, apart from the clock that is hidden and shown.
    const auto mediator = Object::Create("Countdown")->Add<LevelTimerMediator>();
    mediator->view = view;
}

}  // namespace game
