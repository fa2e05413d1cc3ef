/*
 * Lays a soft dark patch on the plane under a car's wheels. OnLateFrame only adds up the time and
 * marks the patch as behind. Show, called before drawing, then fades and places it once for the
 * whole time gathered, so frames that are not drawn cost next to nothing.
 */
#include "content/cars/contact_shadow.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

constexpr float kDarkness = 0.6f;
constexpr float kBlur = 0.3f;      ///< Inside the car's outline, and as much outside (m).
constexpr float kLift = 0.03f;     ///< Clears the bumps between the wheels (m).
constexpr float kFadeRate = 5.0f;  ///< 1/s.

/// Four rows of four points, of which only the middle ones are dark.
MeshPtr SoftPatch(Vec2 low, Vec2 high) {
    constexpr std::uint32_t kSide = 4;
    // A car from -0.9 to 0.9 gets lines at -1.2, -0.6, 0.6 and 1.2, so the shade is at half
    // strength on the outline. The car has to be more than twice kBlur across, or the inner lines
    // would cross.
    const Vec2 lines[kSide] = {low - kBlur, low + kBlur, high - kBlur, high + kBlur};
    const auto isInner = [](std::uint32_t line) { return line == 1 || line == 2; };

    auto patch = std::make_shared<Mesh>();
    std::vector<std::uint32_t>& indices = patch->slots.emplace_back();
    for (std::uint32_t row = 0; row < kSide; ++row) {
        for (std::uint32_t column = 0; column < kSide; ++column) {
            const Color shade = isInner(row) && isInner(column) ? kWhite : kWhite.WithAlpha(0.0f);
            patch->vertices.push_back({.position = {lines[column].x, 0.0f, lines[row].y}, .color = PackedColor(shade)});
            // The first row and column have no neighbours before them to close a cell with.
            if (row == 0 || column == 0) continue;

            // Each corner is split along the diagonal that bevels it.
            const std::uint32_t d = row * kSide + column, c = d - 1, b = d - kSide, a = b - 1;
            if (row == column) {
                indices.insert(indices.end(), {a, c, b, b, c, d});
            } else {
                indices.insert(indices.end(), {a, c, d, a, d, b});
            }
        }
    }
    return patch;
}

}  // namespace

ContactShadow::ContactShadow(Kivo_CarControllerV3& owner, Vec2 low, Vec2 high)
    : MeshRenderer(SoftPatch(low, high), Material::Unlit(kBlack.WithAlpha(kDarkness), Material::Blend::Transparent)),
      car(owner) {
    castsShadows = receivesShadows = false;
    materials.front()->decal = true;
}

void ContactShadow::OnEnable() {
    MeshRenderer::OnEnable();
    Listen(Graphics::BeforeDraw, &ContactShadow::Show);
}

void ContactShadow::OnLateFrame() {
    unshownTime += Time::Delta();
    behind = true;
}

void ContactShadow::Show() {
    // Further draws before the next late frame find nothing to do.
    if (!std::exchange(behind, false)) return;
    const float deltaTime = std::exchange(unshownTime, 0.0f);
    // The gathered time is already cleared here, so the fade does not jump when the body is
    // released.
    if (car->rigid->IsKinematic()) return;
    Vec3 point;
    Vec3 normal;
    float touching = 0.0f;
    for (const auto& wheel : car->allWheelColliders) {
        // The mean below divides by the grounded wheels only, so it counts on a wheel in the air
        // adding a zero point.
        point += wheel->wheelCollider().Contact().point;
        normal += wheel->wheelCollider().Contact().normal;
        if (wheel->wheelCollider().IsGrounded()) touching += 1.0f;
    }
    float& darkness = materials.front()->color.a;
    // Full shade takes at least three wheels on the ground. At 5 per second, it goes from 0.6 to
    // nothing in 0.12 s.
    darkness = MoveTowards(darkness, touching > 2.0f ? kDarkness : 0.0f, kFadeRate * deltaTime);
    // With no contact there is no plane and the mean would divide by zero, so the patch fades
    // where it last lay.
    if (touching == 0.0f) return;

    const Object& body = car->Owner();
    const Vec3 up = Normalized(normal);
    const Vec3 ground = point / touching;
    Owner().SetPose({ground + ProjectOnPlane(body.Position() - ground, up) + up * kLift,
                     LookRotation(ProjectOnPlane(body.Forward(), up), up)});
}

}  // namespace kv
