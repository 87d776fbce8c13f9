#pragma once

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// Offers another attempt after the player has given up a level.
/// TODO(lives): it quits without asking.
class RetryPopupView : public Component {
public:
    void Render(Action onQuit, Action /*onRetry*/) { onQuit(); }
    void Hide() {}

private:
    void OnCreate() override { ServiceLocator::Add<RetryPopupView>(this); }
};

}  // namespace game
