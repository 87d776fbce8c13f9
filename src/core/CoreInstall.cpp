/*
 * Builds the scene objects for the core services: seven components on one Core object, added in
 * the order written, a separate pool object, and a hidden shield against taps on the board.
 */
#include "core/CoreInstall.h"

#include "art/Kit.h"
#include "core/config/RemoteConfigAPI.h"
#include "core/feedback/HapticAPI.h"
#include "core/feedback/SoundAPI.h"
#include "core/hud/HUDSelector.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/storage/StorageAPI.h"
#include "core/time/InternalClock.h"
#include "core/time/TamsikTime.h"
#include "core/widgets/BlockGameplayRays.h"

namespace game {

void InstallCore() {
    const Ref<Object> core = Object::Create("Core");
    core->Add<StorageAPI>();
    core->Add<RemoteConfigAPI>();
    core->Add<SoundAPI>();
    core->Add<HapticAPI>();
    core->Add<HUDSelector>();
    core->Add<InternalClock>();
    core->Add<TamsikTime>();
    Object::Create("Pool")->Add<SimpleObjectPool>();

    // Behind every other canvas, so that it keeps taps from the board alone.
    const ui::Node shield = kit::Canvas("BoardShield", kit::kHomeLayer - 1);
    // Starts hidden, so the board takes taps until something shows the scrim; being clear, it
    // can't be seen even then.
    shield.Add<BlockGameplayRays>()->blockRaysCollider = ui::Node(kit::Scrim(shield, kClear).Hidden());
}

}  // namespace game
