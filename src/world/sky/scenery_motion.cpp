/*
 * Turns or shifts scenery by speed times frame time, so its pace does not depend on the frame
 * rate.
 */
#include "world/sky/scenery_motion.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

void Turn(Object& object, Vec3 degreesPerSecond) {
    // Multiplying on the right turns about the object's own axes; normalising keeps rounding
    // errors from piling up over many frames.
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * Euler(degreesPerSecond * Time::Delta())));
}

}  // namespace

void SunControl::OnFrame() {
    Turn(Owner(), {sunRotationSpeed_x, sunRotationSpeed_y, 0.0f});
}

void CloudsControl::OnFrame() {
    const Vec3 velocity = Owner().DirectionToWorld({cloudsMoveSpeed_x, 0.0f, cloudsMoveSpeed_z});
    Owner().SetPosition(Owner().Position() + velocity * Time::Delta());
}

void PivotRotation2::OnFrame() {
    Turn(Owner(), rotationAxis * rotationSpeed);
}

}  // namespace kv
