#include "mechanics/bridge/Bridge.h"

namespace game {

Ref<Bridge> BuildBridge(const Target& parent) {
    return Object::Create("Bridge", parent)->Add<Bridge>();
}

}  // namespace game
