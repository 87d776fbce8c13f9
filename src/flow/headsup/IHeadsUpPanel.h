#pragma once

#include "Prelude.h"

namespace game {

/// A one-off notice on the home screen.
class IHeadsUpPanel {
public:
    virtual ~IHeadsUpPanel() = default;

    /// True when the notice is due, in which case it has already shown itself.
    virtual bool CheckCondition() = 0;
    /// Hidden once the notice has been read.
    virtual Ref<Object> GetObject() const = 0;
};

}  // namespace game
