#include "aids/countdown/CountdownLayout.h"

#include "aids/countdown/LevelTimerMediator.h"
#include "aids/countdown/LevelTimerView.h"
#include "core/registry/AddService.h"

namespace game {

void InstallCountdown() {
    Object::Create("Countdown")->Add<LevelTimerMediator>();
    AddService<LevelTimerView>("LevelTimerView");
}

}  // namespace game
