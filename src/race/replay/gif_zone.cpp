/*
 * Switches a zone's cameras, runs its recorders and turns the camera on show towards the target.
 * NextCam and PrevCam move currentCamId and switch off the other cameras, and OnLateFrame reads
 * the same index to choose which one to turn. It turns nothing until LoopReplay has set Replaying,
 * and Stop ends that again. CheckObstacle pairs each new obstacle with a recorder, through which
 * AllObstaclesOnStart puts it back.
 */
#include "race/replay/gif_zone.h"

#include "engine/base/containers.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "race/replay/light_obstacle_recorder.h"
#include "race/zones/obstacles.h"

namespace kv {
namespace {

constexpr float kDurationWithoutRecord = 1.0f;  ///< s.
constexpr float kInstantFollowSpeed = 10.0f;

}  // namespace

bool GifZone::NextCam(bool fromFirst) {
    currentCamId = fromFirst ? 0 : currentCamId + 1;
    return ShowCurrentCamera();
}

bool GifZone::PrevCam(bool fromLast) {
    // With four cameras, fromLast gives index 3. Stepping back from camera 0 gives -1, which is no
    // valid index, so the cameras go off and the caller gets false.
    currentCamId = (fromLast ? Count(cams) : currentCamId) - 1;
    return ShowCurrentCamera();
}

bool GifZone::ShowCurrentCamera() {
    disableExcept(currentCamId);
    return HasIndex(cams, currentCamId);
}

void GifZone::disableExcept(int id) {
    for (int i = 0; i < Count(cams); ++i) {
        if (i != id && cams[i].cam) cams[i].cam->SetEnabled(false);
    }
    // Enabled after the loop, so that a camera listed under two indices still ends up on.
    if (HasIndex(cams, id) && cams[id].cam) cams[id].cam->SetEnabled(true);
}

void GifZone::disableAll() {
    disableExcept(-1);
}

void GifZone::LoopReplay() {
    Replaying = true;
    for (const auto& recorder : rec) recorder->Play(/*repeat=*/true);
}

void GifZone::Stop() {
    Replaying = false;
    for (const auto& recorder : rec) recorder->Stop();
}

float GifZone::GetDuration() const {
    return rec.empty() ? kDurationWithoutRecord : rec.front()->Duration;
}

void GifZone::StopRecord() {
    // The flag is cleared as it is read, so a second call returns here and does not save again.
    if (!std::exchange(isRecording, false)) return;
    isrecorded = true;
    for (const auto& recorder : rec) {
        recorder->Stop();
        recorder->SaveRecord();
    }
    for (const auto& recorder : obstacleRecorders) recorder->Stop();
}

bool GifZone::CheckObstacle(DynamicObstacle* newObstacle) {
    if (newObstacle == nullptr) return false;
    if (Contains(obstacles, newObstacle)) return true;
    obstacles.emplace_back(newObstacle);
    obstacleRecorders.emplace_back(newObstacle->Owner().Add<LightObstacleRecorder>());
    return true;
}

void GifZone::AllObstaclesOnStart() {
    for (const auto& recorder : obstacleRecorders) recorder->Play();
}

void GifZone::OnLateFrame() {
    if (!Replaying || !target || !HasIndex(cams, currentCamId)) return;
    const ReplayCamera& shot = cams[currentCamId];
    if (!shot.followTarget || !shot.cam) return;

    Object& camera = shot.cam->Owner();
    const Quat desired = LookRotation(target->Position() - camera.Position());
    if (!shot.smoothFollow) {
        camera.SetRotation(desired);
    } else if (useLerp) {
        camera.SetRotation(Lerp(camera.Rotation(), desired, Time::Delta() * shot.smoothFollowSpeed));
    } else {
        // At speed 10 the smoothing time is 0 and at speed 4 it is 0.6 s, so here too a higher
        // speed means a quicker turn.
        camera.SetRotation(Damped(camera.Rotation(), desired, 1.0f - shot.smoothFollowSpeed / kInstantFollowSpeed));
    }
}

Quat GifZone::Damped(Quat from, Quat to, float smoothTime) {
    const Vec3 now = EulerAngles(from);
    const Vec3 goal = EulerAngles(to);
    return Euler(SmoothDampAngle(now.x, goal.x, t1, smoothTime, Time::Delta()),
                 SmoothDampAngle(now.y, goal.y, t2, smoothTime, Time::Delta()),
                 SmoothDampAngle(now.z, goal.z, t3, smoothTime, Time::Delta()));
}

}  // namespace kv
