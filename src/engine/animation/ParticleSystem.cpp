/*
 * Simulates small particles in the emitter's own space and adds a mesh for each to the batch. Play
 * and Update create them through Emit, Update moves and retires them, and Draw applies the
 * emitter's matrix. All chance comes from Random::Looks, so effects draw nothing from the game's
 * own random sequence.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/WorldBatch.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

float Within(Vec2 range) {
    return Random::Looks().Range(range.x, range.y);
}

float Signed() {
    return Within({-1, 1});
}

Vec3 WithinCone(Vec3 axis, float degrees) {
    // An even choice of height on a sphere spreads directions evenly over its surface. For 60
    // degrees it lies between 0.5 and 1; for 180 it covers the whole sphere.
    const float along = Within({std::cos(glm::radians(degrees)), 1});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = Signed() * kPi;
    return LookRotation(axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

}  // namespace

float ParticleSystem::Particle::CurrentSize() const {
    const float t = age / lifetime;
    // Starts at 0.3 of its size, is full from a tenth of its life until 0.6, then shrinks: half
    // size at 0.8, nothing at 1.
    return size * std::clamp(std::min(0.3f + t * 7, (1 - t) * 2.5f), 0.0f, 1.0f);
}

void ParticleSystem::Play() {
    // Particles still in flight need the old position for their next drift.
    if (particles_.empty()) lastPosition_ = Position();
    emitting_ = settings.rate > 0;
    elapsed_ = owed_ = 0;
    Emit(settings.burst);
}

void ParticleSystem::Clear() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::OnEnable() {
    if (settings.playsOnEnable) Play();
}

void ParticleSystem::Emit(int count) {
    const bool flat = SceneObject()->rect.has_value();
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = flat ? Euler({0, 0, Signed() * settings.spread}) * settings.direction
                                    : WithinCone(settings.direction, settings.spread);
        particles_.push_back({
            .position = settings.area * Vec3{Signed(), Signed(), Signed()},
            .velocity = direction * Within(settings.speed),
            .axis = WithinCone(kUp, 180),
            .color = Random::Looks().Pick(settings.colors),
            .size = Within(settings.size),
            .spin = Signed() * settings.spin,
            .age = 0,
            .lifetime = Within(settings.lifetime),
        });
    }
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    const float delta = Time::Delta();

    Vec3 drift(0);
    if (settings.trails) {
        const Mat4 world = SceneObject()->WorldMatrix();
        // The emitter's last place, seen from where it is now: after a move of +1 along x, without
        // turn or scale, this is -1, which holds particles still in the world. A matrix scaled to
        // zero has no inverse.
        if (glm::determinant(world) != 0) drift = TransformPoint(glm::inverse(world), lastPosition_);
        lastPosition_ = world[3];
    }
    for (Particle& particle : particles_) {
        // The exponential makes the loss from drag the same over a second at any frame rate.
        particle.velocity = (particle.velocity + settings.gravity * delta) * std::exp(-settings.drag * delta);
        particle.position += particle.velocity * delta + drift;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting_) return;
    elapsed_ += delta;
    owed_ += settings.rate * delta;
    // Fractions carry over: a rate of 25 with frames of 0.1 s emits 2 and keeps 0.5, then emits 3.
    Emit(int(owed_));
    owed_ -= std::floor(owed_);
    emitting_ = settings.duration == 0 || elapsed_ < settings.duration;
}

void ParticleSystem::Draw(WorldBatch& batch, const Mat4& world) const {
    if (!mesh) return;
    for (const Particle& particle : particles_) {
        const Quat turn = settings.spin == 0
                              ? kNoRotation
                              : glm::angleAxis(glm::radians(particle.spin * (particle.age + 1)), particle.axis);
        const Mat4 local = Compose(particle.position, turn, Vec3(particle.CurrentSize()));
        batch.Add(mesh, world * local, {.color = particle.color * color, .gloss = 0, .glow = 0.6f});
    }
}

}  // namespace engine
