#pragma once

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// The finger that teaches the first level. The board shows and hides its object.
/// TODO(tutorials): it shows nothing yet.
class TutorialController : public Component {
private:
    void OnCreate() override { ServiceLocator::Add<TutorialController>(this); }
};

}  // namespace game
