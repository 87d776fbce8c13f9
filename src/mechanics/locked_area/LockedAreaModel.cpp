#include "mechanics/locked_area/LockedArea.h"

namespace game {

Ref<LockedArea> BuildLockedArea(const Target& parent) {
    return Object::Create("LockedArea", parent)->Add<LockedArea>();
}

}  // namespace game
