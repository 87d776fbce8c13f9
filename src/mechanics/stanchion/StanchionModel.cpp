#include "mechanics/stanchion/Stanchion.h"

namespace game {

Ref<Stanchion> BuildStanchion(const Target& parent) {
    return Object::Create("Stanchion", parent)->Add<Stanchion>();
}

}  // namespace game
