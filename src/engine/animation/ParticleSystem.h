#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Lengths are in the emitter's units: world units, or canvas units in the interface. Pairs are random ranges.
struct ParticleSettings {
    /// Emitted at once by `Play`.
    int burst = 12;
    /// Emitted each second, for `duration` seconds or, when that is 0, until stopped.
    float rate = 0;
    float duration = 0;
    Vec2 lifetime{0.4f, 0.7f};
    Vec2 speed{2, 4};
    Vec2 size{0.15f, 0.3f};
    Vec3 direction = kUp;
    /// Degrees around the direction; 180 is every way.
    float spread = 60;
    /// Half the sides of the box in which they are born.
    Vec3 area{0};
    Vec3 gravity{0};
    /// The rate, per second, at which they lose speed.
    float drag = 0;
    /// Degrees a second, at most.
    float spin = 0;
    /// Each particle takes one.
    std::vector<Color> colors{kWhite};
    /// They stay behind when the emitter moves.
    bool trails = false;
    bool playsOnEnable = false;
};

/// Small copies of a mesh that pop up, fly and shrink away. Hiding the object clears them.
/// In the interface they fly in the plane of the screen and a `ui::ParticleImage` draws them.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vec3 position, velocity, axis;
        Color color;
        float size, spin, age, lifetime;

        float CurrentSize() const;
    };

    explicit ParticleSystem(ParticleSettings settings = {}, MeshPtr mesh = {})
        : settings(std::move(settings)), mesh(std::move(mesh)) {}

    void Play();
    /// Emits no more; those in flight live on.
    void Stop() { emitting_ = false; }
    void Clear();
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Draw(WorldBatch& batch, const Mat4& world) const override;

    ParticleSettings settings;
    MeshPtr mesh;
    /// Multiplies the particles' colours.
    Color color;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;

private:
    void Emit(int count);

    std::vector<Particle> particles_;
    Vec3 lastPosition_{0};
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine
