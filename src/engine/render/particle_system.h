#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/render/drawable.h"

namespace kv {

/// Values that are given as a `Vec2` are drawn between its x and y for each particle.
struct ParticleSettings {
    enum class Look {
        Smoke,  ///< Lit, billowing puffs.
        Glow,   ///< Adds light: sparks, flames.
    };

    Look look = Look::Smoke;
    float rate = 20.0f;                ///< Per second while emitting.
    int maxParticles = 48;             ///< Large overlapping puffs are dear to draw.
    Vec2 lifetime{0.8f, 1.4f};         ///< s.
    Vec2 speed{0.5f, 1.5f};            ///< m/s at birth.
    Vec3 direction{0.0f, 1.0f, 0.0f};  ///< In the object's space.
    float spread = 0.6f;               ///< 0 is a jet, 1 about a hemisphere.
    float radius = 0.1f;               ///< m around the object in which they are born.
    float inheritVelocity = 0.0f;      ///< The share of the object's own motion that they take along.
    Vec3 acceleration;                 ///< m/s², in world space.
    float drag = 1.0f;                 ///< 1/s.
    Vec2 size{0.5f, 0.8f};             ///< m across at birth.
    float growth = 3.0f;               ///< Size at death over size at birth.
    Color colorA;                      ///< Each is born with a colour between the two, and fades out over its life.
    Color colorB;
};

/// Camera-facing particles that live in world space and in game time.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;
    bool emitting = false;

    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSettings& initial) : settings(initial) {}

    /// A burst, whether emitting or not.
    void Emit(int count);
    void Clear();
    int LiveCount() const;

    void OnEnable() override;
    void Submit(DrawQueue& queue) const override;

private:
    /// Only the birth is kept: where a particle is now follows from its age, so that unseen ones cost nothing.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        double birth;
        float lifetime;
        float size;
        float angle;
        Color color;
    };

    /// Before a frame is drawn, gives birth to all that fell due since the last one: only the picture sees them.
    void CatchUp();
    void Spawn(Vec3 position, Vec3 carried, double birth);

    std::vector<Particle> particles;  ///< A ring.
    std::size_t next = 0;
    RandomGenerator random;
    float owed = 0.0f;  ///< The fraction of a particle that is due.
    bool wasEmitting = false;
    Vec3 lastPosition;
    double caughtUpAt = 0.0;  ///< The game's time when the births were last brought up to date.
};

}  // namespace kv
