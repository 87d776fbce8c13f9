/*
 * Decides whether developer tools are open and whether session-start popups show, with both
 * answers resting on one per-game record. The tools' answer is latched there at the first
 * question, whereas the popup checks ask the remote switch at every call, so the two can disagree
 * within one game.
 */
#include "core/config/DeveloperGate.h"

#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "platform/Device.h"

namespace game {

namespace {

struct DevGate {
    // Empty until the first question, which keeps "not yet decided" apart from a decided false.
    std::optional<bool> enabled;
    bool showSessionStartPopups = false;
};

}  // namespace

bool SpecialUtils::IsDevEnabled() {
    std::optional<bool>& enabled = PerGame<DevGate>().enabled;
    if (!enabled) {
        enabled = RemoteValues::IsDevToolsActive() ||
                  Device::Current().Setting("application_id") == kDevelopmentApplicationId;
    }
    return *enabled;
}

bool SessionStartPopups::Flag() {
    return PerGame<DevGate>().showSessionStartPopups;
}

void SessionStartPopups::SetFlag(bool show) {
    PerGame<DevGate>().showSessionStartPopups = show;
}

// With the switch on and the flag still at its initial false, this gives false; with the switch
// off it gives true.
bool SessionStartPopups::ShowUnlessSuppressed() {
    return !RemoteValues::IsDevToolsActive() || Flag();
}

bool SessionStartPopups::ShowDeveloperIntroduction() {
    return RemoteValues::IsDevToolsActive() && Flag();
}

}  // namespace game
