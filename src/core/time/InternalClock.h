#pragma once

#include "Prelude.h"
#include "platform/time/TimeSpan.h"

namespace game {

/// Ticks once a real second. Seconds that pass while the game is suspended are not made up for.
class InternalClock : public Component {
public:
    static Event<>& OnTick();
    static TimeSpan TickSpan() { return TimeSpan::FromSeconds(1); }

    /// Logs what it does.
    bool debug = false;

protected:
    void OnCreate() override { StartRoutine(Tick()); }
    void OnDisable() override { Trace("Disabled Internal Clock"); }
    void OnDestroy() override { Trace("Destroyed Internal Clock"); }

private:
    Routine Tick();
    void Trace(std::string_view line) const;
};

}  // namespace game
