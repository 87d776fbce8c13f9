/*
 * Puts together small child objects that carry a mesh, a shadow, a label or a particle system.
 * `ChildAt` creates and positions the object for all of these helpers, which then add one
 * component and return it. Meshes made here sit in local statics, so repeated calls share one
 * copy.
 */
#include "art/Models.h"

namespace game::art {
namespace {

// The ten corners are 36 degrees apart and alternate between radius 0.55 and 0.26, giving five
// tips with the first at +z. The -40 degree turn lifts that tip and faces the star up and towards
// -z.
MeshPtr BuildStar() {
    std::vector<Vec2> outline;
    for (int point = 0; point < 10; ++point) {
        const float angle = float(point) * kPi / 5;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (point % 2 == 0 ? 0.55f : 0.26f));
    }
    return MeshBuilder().Place(Vec3(0), {-40, 0, 0}).Prism(outline, -0.06f, 0.06f).Build();
}

const MeshPtr& SpeckMesh(Speck shape) {
    // Indexed by the value of `Speck`, so the entries must keep the order Puff, Shard, Star. The
    // first call builds all three.
    static const std::array meshes{
        MeshBuilder().Sphere(Vec3(0), 0.5f, 7).Build(),
        MeshBuilder().Box(Vec3(0), {1, 0.35f, 0.6f}).Build(),
        BuildStar(),
    };
    return meshes.at(size_t(shape));
}

Ref<Object> ChildAt(const Target& parent, std::string name, Vec3 at) {
    const Ref<Object> child = Object::Create(std::move(name), parent);
    child->SetLocalPosition(at);
    return child;
}

}  // namespace

Ref<MeshRenderer> Piece(const Target& parent, std::string name, MeshPtr mesh, const Material& material, Vec3 at) {
    return ChildAt(parent, std::move(name), at)->Add<MeshRenderer>(std::move(mesh), material);
}

Ref<MeshRenderer> BlobShadow(const Target& parent, Vec2 size, Vec3 at) {
    static const MeshPtr blob = MeshBuilder().Blob(Vec3(0), Vec2(1)).Build();
    const Ref<MeshRenderer> shadow = Piece(parent, "Shadow", blob, {kShadow, Surface::Decal}, at);
    shadow->SceneObject()->SetLocalScale({size.x, 1, size.y});
    return shadow;
}

Ref<WorldLabel> Sign(const Target& parent, std::string text, float size, Vec3 at) {
    return ChildAt(parent, "Sign", at)->Add<WorldLabel>(std::move(text), kit::Outlined(size));
}

Ref<ParticleSystem> Particles(const Target& parent, std::string name, Speck shape, ParticleSettings settings, Vec3 at) {
    return ChildAt(parent, std::move(name), at)->Add<ParticleSystem>(std::move(settings), SpeckMesh(shape));
}

}  // namespace game::art
