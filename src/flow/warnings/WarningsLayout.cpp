#include "flow/warnings/WarningsLayout.h"

#include "flow/warnings/BombLoseView.h"
#include "flow/warnings/ExitGameWarningView.h"

namespace game {

void InstallWarnings() {
    Object::Create("BombLosePopup")->Add<BombLoseView>();
    Object::Create("ExitGameWarning")->Add<ExitGameWarningView>();
}

}  // namespace game
