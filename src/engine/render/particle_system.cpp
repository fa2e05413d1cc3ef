#include "engine/render/particle_system.h"

#include <utility>

#include "engine/render/draw_queue.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr float kTeleportSpeed = 200.0f;  ///< m/s; what moves faster than this has jumped.
constexpr float kFadeInShare = 0.08f;     ///< Of a puff's life.
constexpr float kSpin = 0.25f;            ///< Per second, times the angle at birth.
constexpr float kBirthHeight = 0.35f;     ///< m above the ground that smoke is taken to be born.

}  // namespace

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Owner().Position(), Vec3(0.0f), Time::PreciseNow());
}

void ParticleSystem::Clear() {
    particles.clear();
    next = 0;
}

int ParticleSystem::LiveCount() const {
    const double now = Time::PreciseNow();
    const auto lives = [now](const Particle& particle) { return now - particle.birth < particle.lifetime; };
    return static_cast<int>(std::count_if(particles.begin(), particles.end(), lives));
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    particles.reserve(static_cast<std::size_t>(std::max(settings.maxParticles, 0)));
    // So that the wheels of a car do not all smoke alike.
    random = RandomGenerator(All().size());
    wasEmitting = false;
    caughtUpAt = Time::PreciseNow();
    Listen(Graphics::BeforeDraw, &ParticleSystem::CatchUp);
}

void ParticleSystem::CatchUp() {
    const double now = Time::PreciseNow();
    const auto delta = static_cast<float>(now - std::exchange(caughtUpAt, now));
    if (delta <= 0.0f) return;
    const bool continuing = std::exchange(wasEmitting, emitting);
    if (!emitting) return;

    const Vec3 position = Owner().Position();
    Vec3 moved = position - std::exchange(lastPosition, position);
    if (!continuing || glm::length(moved) > kTeleportSpeed * delta) moved = Vec3(0.0f);

    // Each is born where and when it fell due, so that a fast emitter leaves an even trail. After a long time
    // undrawn, the ring keeps only the latest, and the older ones are never born.
    const float due = settings.rate * delta;
    if (due <= 0.0f) return;
    owed += due;
    const float kept = static_cast<float>(std::max(settings.maxParticles, 0));
    if (owed >= kept + 1.0f) owed -= std::floor(owed - kept);
    while (owed >= 1.0f) {
        owed -= 1.0f;
        const float ago = owed / due;
        Spawn(position - moved * ago, moved / delta * settings.inheritVelocity, Time::PreciseNow() - ago * delta);
    }
}

void ParticleSystem::Spawn(Vec3 position, Vec3 carried, double birth) {
    if (settings.maxParticles <= 0) return;
    const auto between = [this](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec3 heading = Normalized(Owner().DirectionToWorld(Normalized(settings.direction)) +
                                    random.InsideUnitSphere() * settings.spread);

    if (next >= static_cast<std::size_t>(settings.maxParticles)) next = 0;
    if (next == particles.size()) particles.emplace_back();
    particles[next++] = {position + random.InsideUnitSphere() * settings.radius,
                         carried + heading * between(settings.speed),
                         birth,
                         between(settings.lifetime),
                         between(settings.size),
                         random.Range(-kPi, kPi),
                         Lerp(settings.colorA, settings.colorB, random.Value())};
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    const bool smoke = settings.look == ParticleSettings::Look::Smoke;
    const float drag = std::max(settings.drag, 0.05f);
    const Vec3 terminal = settings.acceleration / drag;
    const double now = Time::PreciseNow();

    bool shown = false;
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(now - particle.birth);
        if (age >= particle.lifetime) continue;
        shown = true;
        const float life = age / particle.lifetime;
        const float coasted = (1.0f - std::exp(-drag * age)) / drag;
        const float opacity = smoke ? InverseLerp(0.0f, kFadeInShare, life) * (1.0f - life) : 1.0f - Square(life);
        queue.Add(Billboard{
            .position = particle.position + terminal * age + (particle.velocity - terminal) * coasted,
            .size = particle.size * Lerp(1.0f, settings.growth, life * (2.0f - life)),
            .angle = particle.angle * (1.0f + kSpin * age),
            .color = particle.color.WithAlpha(particle.color.a * opacity),
            .shape = smoke ? Billboard::Shape::Puff : Billboard::Shape::Glow,
            .floor = smoke ? particle.position.y - kBirthHeight : -kInfinity,
        });
    }
    // So that the pass is ready for the first of them.
    if (!shown) queue.Add(Billboard{.position = Owner().Position(), .size = 0.0f, .color = kClear});
}

}  // namespace kv
