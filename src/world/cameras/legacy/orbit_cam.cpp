/*
 * Turns a pivot by drags and moves the camera along its line of sight to it. Drag adds to the
 * wanted angles in dif, and OnFrame eases x and y towards them in real time, so the orbit also
 * works while the time scale is zero.
 */
#include "world/cameras/legacy/orbit_cam.h"

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace kv {
namespace {

constexpr float kPixelsPerDegree = 7.25f;
constexpr float kAxisRate = 10.0f;  // Per real second.
constexpr float kNearest = 5.0f;    // m
constexpr float kFarthest = 20.0f;  // m
constexpr float kMaxPitch = 55.0f;
constexpr float kTurnTime = 0.3f;  // s

}  // namespace

void OrbitCam::StartOrbit(Object& around, float minZ, float maxZ) {
    target = pivotTransform = around;
    minMaxZ = {minZ, maxZ};
    Activate(true);
}

void OrbitCam::Activate(bool on) {
    if (const Canvas* canvas = Owner().FindInChildren<Canvas>()) canvas->Owner().SetActive(on);
    activated = on;
}

void OrbitCam::StartDrag(Vec2 pointer) {
    mPos = pointer;
    isPointerInZone = true;
}

void OrbitCam::Drag(Vec2 pointer) {
    if (!isPointerInZone) return;
    // A drag of 145 pixels turns the view by 20 degrees, against the pointer's movement.
    dif += (mPos - pointer) / kPixelsPerDegree;
    mPos = pointer;
}

void OrbitCam::OnFrame() {
    if (!activated || !target) return;
    Zoom();
    cam->fieldOfView += VirtualInput::Axis("fov") * kAxisRate * Time::RealDelta();
    // The wanted pitch itself is capped, so dragging on past 55 degrees builds up nothing that
    // must be dragged back.
    dif.y = std::min(dif.y, kMaxPitch);
    y = SmoothDampAngle(y, dif.y, turnVelocity.y, kTurnTime, Time::RealDelta());
    x = SmoothDampAngle(x, dif.x, turnVelocity.x, kTurnTime, Time::RealDelta());
    pivotTransform->SetRotation(Euler(y, x, 0.0f));
}

void OrbitCam::Zoom() {
    const bool pinching = Input::Touches().size() == 2;
    deltaMagnitudeDiff = pinching ? -Input::Pinch() : VirtualInput::Axis("Scroll") * kAxisRate * Time::RealDelta();
    const float distance = glm::distance(Owner().Position(), target->Position());
    // Blocks just the direction that leads further out of range: at 4 m a move inwards is dropped,
    // but one outwards still passes.
    if (deltaMagnitudeDiff > 0.0f ? distance < kNearest : distance > kFarthest) deltaMagnitudeDiff = 0.0f;
    // Faces the pivot first, because the move goes along Forward().
    Owner().LookAt(pivotTransform->Position());
    Owner().SetPosition(Owner().Position() + Owner().Forward() * deltaMagnitudeDiff);
}

}  // namespace kv
