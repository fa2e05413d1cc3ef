/*
 * Turns a clip time into a local pose through Seek, which wraps the time, so 1.25 becomes 0.25,
 * and serves both playback and scrubbing.
 */
#include "world/cameras/camera_animator.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {

void CameraAnimator::Seek(float newTime) {
    time = Repeat(newTime, 1.0f);
    const Vec3 position =
        AngleAxis(yaw.Evaluate(time), kUp) * Vec3(0.0f, height.Evaluate(time), -distance.Evaluate(time));
    Owner().SetLocalPose({position, LookRotation(-position)});
}

void CameraAnimator::OnFrame() {
    Seek(time + speed * Time::Delta() / length);
}

}  // namespace kv
