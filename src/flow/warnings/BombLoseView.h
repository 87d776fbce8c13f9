#pragma once

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// Offers to undo a bomb that has gone off.
/// TODO(warnings): it gives up without asking.
class BombLoseView : public Component {
public:
    void Render(const std::string& /*buttonTitleString*/, int /*cost*/, Action /*onUndo*/, Action onGiveUp) {
        onGiveUp();
    }
    void Hide() {}

private:
    void OnCreate() override { ServiceLocator::Add<BombLoseView>(this); }
};

}  // namespace game
