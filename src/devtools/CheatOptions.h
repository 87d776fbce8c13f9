#pragma once

#include "Prelude.h"

namespace game {

/// The switches of the developers' options page.
/// TODO(devtools): always switched off.
class CheatOptions : public Component {
public:
    bool ShowSessionStartPopups() const { return showSessionStartPopups_; }
    void SetShowSessionStartPopups(bool show) { showSessionStartPopups_ = show; }

private:
    bool showSessionStartPopups_ = true;
};

}  // namespace game
