#include "devtools/DevToolsInstall.h"

#include "core/registry/AddService.h"
#include "devtools/CheatOptions.h"
#include "devtools/capture/CaptureLayout.h"

namespace game {

void InstallDevTools() {
    AddService<CheatOptions>("CheatOptions");
    InstallCapture();
}

}  // namespace game
