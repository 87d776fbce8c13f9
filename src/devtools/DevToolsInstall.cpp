#include "devtools/DevToolsInstall.h"

#include "core/registry/AddService.h"
#include "devtools/CheatOptions.h"
#include "devtools/DeveloperGate.h"
#include "devtools/capture/CaptureLayout.h"
#include "devtools/panel/DebugPanel.h"

namespace game {
namespace {

/// Starts the debug panel when the developer gate is open; an ordinary game never makes it.
class DebugPanelStarter : public Component {
protected:
    void Start() override {
        if (SpecialUtils::IsDevEnabled()) DebugPanel::Start();
    }
};

}  // namespace

void InstallDevTools() {
    AddService<CheatOptions>("CheatOptions");
    InstallCapture();
    Object::Create("DebugPanelStarter")->Add<DebugPanelStarter>();
}

}  // namespace game
