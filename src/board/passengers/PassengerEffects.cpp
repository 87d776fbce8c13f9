/*
 * Defines the particle templates for passengers and the one function that plays them. A template
 * holds a name and a recipe for building the system; PlayAndReturnParticle borrows an instance
 * from the pool, attaches it, tints it and starts it, and a timer gives it back.
 */
#include "board/passengers/PassengerEffects.h"

#include "art/Models.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"

namespace game::effects {
namespace {

// Has to cover the longest effect: kPickTrail emits for 0.6 s and its sparks live up to 0.4 s,
// which just fits.
constexpr float kEffectSeconds = 1;
constexpr Vec3 kChest{0, 0.7f, 0};

PoolTemplate Effect(const std::string& name, art::Speck shape, const ParticleSettings& settings) {
    // Captures by value, because the pool calls the recipe long after these arguments are gone.
    return {name, [=](Ref<Object> parent) { return art::Particles(parent, name, shape, settings); }};
}

ParticleSettings Debris(std::vector<Color> colors) {
    return {
        .burst = 14, .speed = {3, 6}, .spread = 80, .gravity = {0, -14, 0}, .spin = 540, .colors = std::move(colors)};
}

}  // namespace

const PoolTemplate kPickTrail = Effect("PickTrail", art::Speck::Star,
                                       {.burst = 8,
                                        .rate = 45,
                                        .duration = 0.6f,
                                        .lifetime = {0.25f, 0.4f},
                                        .speed = {0.5f, 2},
                                        .size = {0.3f, 0.5f},
                                        .spread = 180,
                                        .spin = 360,
                                        .trails = true});
const PoolTemplate kRelease =
    Effect("Release", art::Speck::Puff, {.speed = {2.5f, 4}, .size = {0.35f, 0.6f}, .spread = 120, .drag = 4});
const PoolTemplate kChainRelease =
    Effect("ChainRelease", art::Speck::Shard, Debris({Color::Hex(0x9AA3B8), Color::Hex(0x5F6880)}));
const PoolTemplate kIceRelease = Effect("IceRelease", art::Speck::Shard, Debris({Color::Hex(0xB5EEFF), kWhite}));

void PlayAndReturnParticle(const PoolTemplate& effect, const Target& parent, Color tint) {
    const Ref<ParticleSystem> particles = Service<SimpleObjectPool>()->GetObject<ParticleSystem>(effect);
    const Ref<Object> object = particles->SceneObject();
    object->SetParent(parent);
    // A pooled object may still carry the pose of its last use; the reset comes before the chest
    // offset, which it would otherwise wipe out.
    object->ResetLocalPose();
    object->SetLocalPosition(kChest);
    object->SetActive(true);
    particles->color = tint;
    particles->Play();
    Run::After(kEffectSeconds, [object] {
        // The object can be gone before the second is up, for instance along with its parent, so
        // the reference is tested first.
        if (object) Service<SimpleObjectPool>()->ReturnObject(object);
    });
}

}  // namespace game::effects
