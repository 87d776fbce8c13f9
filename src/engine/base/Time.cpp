/*
 * Holds the running game's clocks, which `Advance` moves together and the other methods only read.
 */
#include "engine/base/Time.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Clocks {
    float delta = 0;
    double now = 0;
    double real = 0;
    int64_t frame = 0;
};

}  // namespace

float Time::Delta() {
    return PerGame<Clocks>().delta;
}

double Time::Now() {
    return PerGame<Clocks>().now;
}

double Time::Real() {
    return PerGame<Clocks>().real;
}

int64_t Time::Frame() {
    return PerGame<Clocks>().frame;
}

void Time::Advance(float gameSeconds, double realSeconds) {
    Clocks& clocks = PerGame<Clocks>();
    clocks.delta = gameSeconds;
    // The totals are doubles, so that short frames still add up precisely after hours of play.
    clocks.now += gameSeconds;
    clocks.real += realSeconds;
    ++clocks.frame;
}

}  // namespace engine
