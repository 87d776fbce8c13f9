#include "aids/lives/LivesLayout.h"

#include "aids/lives/LifeController.h"
#include "aids/lives/RetryPopupView.h"

namespace game {

void InstallLives() {
    Object::Create("Lives")->Add<LifeController>();
    Object::Create("RetryPopup")->Add<RetryPopupView>();
}

}  // namespace game
