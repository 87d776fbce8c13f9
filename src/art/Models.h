#pragma once
// The small pieces that 3D templates are put together from.

#include "art/MeshBuilder.h"
#include "art/Theme.h"

namespace game::art {

inline constexpr Color kShadow = Color::Hex(0x1A1F4A, 0.3f);

/// A new child that shows a mesh.
Ref<MeshRenderer> Piece(const Target& parent, std::string name, MeshPtr mesh, const Material& material = {},
                        Vec3 at = Vec3(0));
/// A soft shadow of that width and depth. Lift it a little above the surface that it lies on.
Ref<MeshRenderer> BlobShadow(const Target& parent, Vec2 size, Vec3 at = {0, 0.03f, 0});
/// White outlined text, or an inline icon, floating at a point. `size` is in world units.
Ref<WorldLabel> Sign(const Target& parent, std::string text, float size, Vec3 at);

/// Shapes for particles, one unit across.
enum class Speck { Puff, Shard, Star };
Ref<ParticleSystem> Particles(const Target& parent, std::string name, Speck shape, ParticleSettings settings,
                              Vec3 at = Vec3(0));

}  // namespace game::art
