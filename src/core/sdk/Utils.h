#pragma once

#include "Prelude.h"

namespace game {

/// Small helpers of the publisher's SDK.
class Utils {
public:
    /// Now, in milliseconds since 1970-01-01 00:00 UTC.
    static int64_t Timestamp();
};

}  // namespace game
