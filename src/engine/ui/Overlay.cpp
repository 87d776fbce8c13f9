/*
 * Holds one plain overlay pointer per game, null until Set is called; the overlay is never deleted
 * here.
 */
#include "engine/ui/Overlay.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct OverlaySlot {
    Overlay* overlay = nullptr;
};

}  // namespace

Overlay* Overlay::Current() {
    return PerGame<OverlaySlot>().overlay;
}

void Overlay::Set(Overlay* overlay) {
    PerGame<OverlaySlot>().overlay = overlay;
}

}  // namespace engine
