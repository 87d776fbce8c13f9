/*
 * Registers the options page as a service first, then installs the cheats and the capture tools.
 */
#include "devtools/DevToolsInstall.h"

#include "core/registry/AddService.h"
#include "devtools/CheatOptions.h"
#include "devtools/capture/CaptureLayout.h"
#include "devtools/cheats/CheatsLayout.h"

namespace game {

void InstallDevTools() {
    AddService<CheatOptions>("CheatOptions");
    InstallCheats();
    InstallCapture();
}

}  // namespace game
