#include "board/input/PlayerInputDetector.h"

#include "board/slots/Slot.h"
#include "core/registry/ServiceLocator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Controls.h"

namespace game {
namespace {

constexpr float kRayLength = 1000;
constexpr uint32_t kAllButGround = kAllLayers & ~(1u << layers::kGround);

}  // namespace

void PlayerInputDetector::OnCreate() {
    ServiceLocator::Add<PlayerInputDetector>(this);
}

void PlayerInputDetector::Update() {
    const Pointer& pointer = Input::GetPointer();
    if (!pointer.wentDown || !isInteractable_ || inputBlockers_ > 0) return;
    // The last board stays in the scene behind the home screen.
    if (!gameplayCamera->IsActiveAndEnabled() || ui::IsPointerOverInterface()) return;

    const Ref<Slot> slot = SlotAt(pointer.position);
    if (slot && !(tapTaker && tapTaker(slot))) OnTapped.Raise(slot);
}

Ref<Slot> PlayerInputDetector::SlotAt(Vec2 screenPoint) const {
    const auto touched = RayCast(gameplayCamera->ScreenPointToRay(screenPoint), kRayLength, kAllButGround);
    if (!touched || touched->object->layer == layers::kDontCheckUnder) return {};
    if (const Ref<Slot> slot = touched->object->Find<Slot>()) return slot;

    // A passenger's body hides the cells behind it; the one that is meant lies under its feet.
    const auto under = RayCast({touched->object->Position(), -kUp}, kRayLength, kAllButGround);
    return under ? under->object->Find<Slot>() : nullptr;
}

}  // namespace game
