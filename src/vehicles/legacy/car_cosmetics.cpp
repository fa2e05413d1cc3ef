/*
 * Sets the brake light's glow from the vertical axis, mirrors a light bar on a countdown, and
 * moves a shadow to its target, each in a frame step of its own. The three components share no
 * state.
 */
#include "vehicles/legacy/car_cosmetics.h"

#include "engine/input/virtual_input.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr Color kLit{1.0f, 0.0f, 0.0f};
constexpr float kFlashTime = 1.0f;  ///< s.

}  // namespace

void BrakeLights::OnFrame() {
    const bool braking = VirtualInput::Axis(VirtualInput::kVertical) < 0.0f;
    lightRenderer->OwnMaterial(materialIndex).emission = braking ? kLit : kBlack;
}

void PoliceSignals::OnCreate() {
    t = Owner();
    // A random first wait puts bars that are created together out of step.
    timeSinceLastUpdate = Random::Range(0.5f, 1.5f);
}

void PoliceSignals::OnFrame() {
    if (timeSinceLastUpdate > 0.0f) {
        timeSinceLastUpdate -= Time::Delta();
        return;
    }
    // Negating x twice restores the scale, so the bar alternates between two looks.
    t->SetLocalScale(t->LocalScale() * Vec3(-1.0f, 1.0f, 1.0f));
    timeSinceLastUpdate = kFlashTime;
}

void ShadowFollow::OnFrame() {
    // Without a target the shadow stays put, but its child is still aimed.
    if (target) Owner().SetPosition(target->Position());
    AimProjector();
}

void ShadowFollow::AimProjector() const {
    if (!Owner().Children().empty()) Owner().Children().front()->LookAt(Owner().Position());
}

}  // namespace kv
