#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The chase's block of a loss popup: giving up while a race runs falls behind in it.
class SharkChaseWarning : public LossWarningBlock {
public:
    bool IsDue() const override;
};

}  // namespace game
