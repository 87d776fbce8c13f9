#include "devtools/DevToolsInstall.h"

#include "core/registry/AddService.h"
#include "devtools/CheatOptions.h"
#include "devtools/cheats/CheatsLayout.h"

namespace game {

void InstallDevTools() {
    AddService<CheatOptions>("CheatOptions");
    InstallCheats();
}

}  // namespace game
