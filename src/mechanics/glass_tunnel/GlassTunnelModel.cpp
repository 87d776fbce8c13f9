#include "mechanics/glass_tunnel/GlassTunnel.h"

namespace game {

Ref<GlassTunnel> BuildGlassTunnel(const Target& parent) {
    return Object::Create("GlassTunnel", parent)->Add<GlassTunnel>();
}

}  // namespace game
