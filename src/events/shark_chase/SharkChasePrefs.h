#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// What the shark chase keeps outside its record. Players' devices hold this key as it is.
class SharkChasePrefs {
public:
    /// Until this date a failed chase waits before the next try.
    PREFERENCE(DateTime, SharkChaseFailTryEndDate, "shark_chase_fail_try_date")
};

}  // namespace game
