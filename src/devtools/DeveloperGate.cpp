/*
 * Decides whether the developer features are on and whether session-start popups appear, from
 * remote values, the application id and the stored cheat option.
 */
#include "devtools/DeveloperGate.h"

#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/CheatOptions.h"
#include "platform/Device.h"

namespace game {

namespace {

struct DevGate {
    std::optional<bool> enabled;
};

bool PopupsFlag() {
    return Service<CheatOptions>()->ShowSessionStartPopups();
}

}  // namespace

bool SpecialUtils::IsDevEnabled() {
    // The first answer is kept for the game, so a remote value that changes later moves the popup
    // checks below but not this one.
    std::optional<bool>& enabled = PerGame<DevGate>().enabled;
    if (!enabled) {
        enabled = RemoteValues::IsDevToolsActive() ||
                  Device::Current().Setting("application_id") == kDevelopmentApplicationId;
    }
    return *enabled;
}

bool SessionStartPopups::ShowUnlessSuppressed() {
    return !RemoteValues::IsDevToolsActive() || PopupsFlag();
}

bool SessionStartPopups::ShowDeveloperIntroduction() {
    return RemoteValues::IsDevToolsActive() && PopupsFlag();
}

}  // namespace game
