#include "aids/countdown/CountdownLayout.h"

#include "aids/countdown/LevelTimerMediator.h"

namespace game {

void InstallCountdown() {
    Object::Create("Countdown")->Add<LevelTimerMediator>();
}

}  // namespace game
