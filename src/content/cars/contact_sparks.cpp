/*
 * Sets up a small glowing particle burst, yellow to orange, that flies out and drops under
 * gravity.
 */
#include "content/cars/contact_sparks.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace kv {

void BuildContactSparks(Object& sparks) {
    // The longest-lived sparks last 0.45 s, in which gravity pulls them down by 0.5 * 9.8 * 0.45²,
    // about 1 m, and the fastest would cover some 3 m.
    sparks.Add<ParticleSystem>(ParticleSettings{.look = ParticleSettings::Look::Glow,
                                                .maxParticles = 16,
                                                .lifetime = {0.2f, 0.45f},
                                                .speed = {3.0f, 7.0f},
                                                .spread = 1.0f,
                                                .acceleration = {0.0f, -9.8f, 0.0f},
                                                .size = {0.06f, 0.12f},
                                                .growth = 0.5f,
                                                .colorA = {1.0f, 0.9f, 0.5f},
                                                .colorB = {1.0f, 0.5f, 0.1f}});
}

}  // namespace kv
