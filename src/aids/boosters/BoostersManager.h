#pragma once

#include "Prelude.h"
#include "aids/boosters/BoosterType.h"
#include "aids/boosters/BoosterUndoManager.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// The player's boosters and their buttons.
/// TODO(boosters): there are none yet.
class BoostersManager : public Component {
public:
    static bool DoubleBusBoosterIsEnabled() { return false; }

    int Count(BoosterType /*type*/) const { return 0; }
    BoosterUndoManager& UndoManager() { return undoManager_; }
    void CheckIfCanUsePickPassengerBooster() {}
    void DoUndoXTimes(int /*times*/) {}

private:
    void OnCreate() override { ServiceLocator::Add<BoostersManager>(this); }

    BoosterUndoManager undoManager_;
};

}  // namespace game
