/*
 * Raises one shared tick event and then waits a tick's span of real time, over and over, so the
 * first tick comes before the first wait.
 */
#include "core/time/InternalClock.h"

#include "core/run/RealSeconds.h"

namespace game {
namespace {

struct TickEvent : Event<> {};

}  // namespace

Event<>& InternalClock::OnTick() {
    return PerGame<TickEvent>();
}

Routine InternalClock::Tick() {
    while (true) {
        Trace("Internal Clock Tick");
        Guarded([] { OnTick().Raise(); });
        co_await RealSeconds(TickSpan().TotalSeconds());
    }
}

void InternalClock::Trace(std::string_view line) const {
    if (debug) Log::Info("{}", line);
}

}  // namespace game
