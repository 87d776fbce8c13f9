/*
 * Creates the optional adapters as components on the core's own scene object and hands them to the
 * core. This works only once the core exists, hence the registration after the first scene is
 * built.
 */
#include "core/sdk/Adapters.h"

#include "core/sdk/LtvManager.h"
#include "core/sdk/OrvantheCore.h"
#include "platform/Device.h"

namespace game {
namespace {

template <class Adapter>
void Register(std::string_view module) {
    if (const auto core = OrvantheCore::Instance()) {
        core->AddAdapters(core->SceneObject()->Add<Adapter>());
    } else {
        // Without a core the adapter is not created at all, and nothing here tries again.
        Log::Warning("{} failed to load due to uninitialized OrvantheCore. Check scene loading order.", module);
    }
}

}  // namespace

void TamsikOrvantheManager::ReportPurchaseRevenue(float amount) {
    LtvManager::GetInstance().UpdateIAPRevenue(amount);
}

void OrvanthePushAdapter::Start() {
    const std::string token = Device::Current().Setting("push_token");
    if (!token.empty()) Device::Current().GetJournal("push").Append(Json::Object{{"token", token}});
}

void TamsikAdsLoad::FirstSceneLoading() {
    Register<TamsikOrvantheManager>("TamsikAds");
}

void OrvanthePushLoad::FirstSceneLoading() {
    Register<OrvanthePushAdapter>("Orvanthe-Push");
}

}  // namespace game
