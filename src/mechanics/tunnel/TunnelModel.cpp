#include "mechanics/tunnel/Tunnel.h"

namespace game {

Ref<Tunnel> BuildTunnel(const Target& parent) {
    return Object::Create("Tunnel", parent)->Add<Tunnel>();
}

}  // namespace game
