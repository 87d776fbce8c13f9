#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// What the developer tools keep between runs. The clock's shift, which the clock itself reads, is kept with the
/// shared keys.
class DevToolsPrefs {
public:
    PREFERENCE(bool, ShowSessionStartPopupsSR, "show_session_start_popups_sr", true)
};

}  // namespace game
