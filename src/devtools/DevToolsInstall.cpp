#include "devtools/DevToolsInstall.h"

#include "core/registry/AddService.h"
#include "devtools/CheatOptions.h"

namespace game {

void InstallDevTools() {
    AddService<CheatOptions>("CheatOptions");
}

}  // namespace game
