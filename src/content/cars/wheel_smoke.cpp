/*
 * Hangs a particle emitter under the given smoke object and takes its tints from the two ends of
 * the first ground's gradient, so the list of ground materials has to hold at least one entry
 * before this runs.
 */
#include "content/cars/wheel_smoke.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "vehicles/physics/kivo_ground_materials.h"

namespace kv {

void BuildWheelSmoke(Object& smoke) {
    // The first ground's colours are the template's own, since no change of ground comes before it.
    const Gradient& colors = Kivo_GroundMaterials::Instance().frictions.front().Color;
    // At 32 puffs a second, each living 1.1 seconds at most, about 35 are alive at once. The cap
    // of 36 just covers that, so raise it along with the rate or the lifetime.
    smoke.AddChild("Puffs", {0.0f, -0.25f, -0.15f})
        .Add<ParticleSystem>(ParticleSettings{.rate = 32.0f,
                                              .maxParticles = 36,
                                              .lifetime = {0.6f, 1.1f},
                                              .speed = {0.4f, 1.2f},
                                              .inheritVelocity = 0.45f,
                                              .acceleration = {0.0f, 0.4f, 0.0f},
                                              .drag = 2.0f,
                                              .size = {0.55f, 0.8f},
                                              .growth = 3.2f,
                                              .colorA = colors.Evaluate(0.0f),
                                              .colorB = colors.Evaluate(1.0f)});
}

}  // namespace kv
