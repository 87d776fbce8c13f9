#pragma once

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// Asks whether the player really wants to quit the level.
/// TODO(warnings): it quits without asking.
class ExitGameWarningView : public Component {
public:
    void Show(Action /*onKeepPlaying*/, Action onGiveUp) { onGiveUp(); }
    void Hide() {}

private:
    void OnCreate() override { ServiceLocator::Add<ExitGameWarningView>(this); }
};

}  // namespace game
