/*
 * Slows time in a zone and eases it back afterwards, with a white overlay on top. ChangeSlomoState
 * stores the request in members and starts GoToSlomo, which drives the time scale and starts
 * SlomoEffect for the overlay and the turn towards the car. The routines share inSlomoZone:
 * clearing it ends the loops of both, whether the caller or SlomoEffect does so.
 */
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "world/cameras/cam_follow.h"

namespace kv {
namespace {

// Durations (s)
constexpr float kReturnTime = 2.0f;
constexpr float kLongestEffect = 5.0f;
constexpr float kFadeOutTime = 1.0f;
constexpr float kStraightenTime = 3.0f;

// Rates (1/s)
constexpr float kFadeInRate = 2.0f;
constexpr float kFadeOutRate = 2.5f;
constexpr float kSpeedReturnRate = 2.0f;
constexpr float kStraightenRate = 1.5f;

constexpr Color kOverlay = kWhite.WithAlpha(0.75f);
constexpr Color kNoOverlay = kWhite.WithAlpha(0.0f);

}  // namespace

// A call during a running effect starts no second routine; the running one reads the new target
// and smoothing time on its next frame.
void CamFollow::ChangeSlomoState(float smoothTime, float timeScale, bool changeFocus, bool on, Image& fadeImage) {
    fade = fadeImage;
    GoToSloMoSpeed = smoothTime;
    targetTimeScale = timeScale;
    ChangeCenterFocus = changeFocus;
    inSlomoZone = on;
    if (on && !isBusy) StartRoutine(GoToSlomo());
}

Routine CamFollow::GoToSlomo() {
    isBusy = true;
    const float savedSize = cam->orthographicSize;
    const float savedFieldOfView = cam->fieldOfView;
    timeScaleVelocity = 0.0f;
    // Zoom speed is halved here, halved again after the zone and multiplied by 4 at the end, so 2
    // goes to 1, 0.5 and back to 2. The three factors must keep cancelling out.
    camZoomSpeed *= 0.5f;
    StartRoutine(SlomoEffect());

    while (inSlomoZone && !gameManager->Pause) {
        Time::SetScale(SmoothDamp(Time::Scale(), targetTimeScale, timeScaleVelocity, GoToSloMoSpeed, Time::Delta()));
        if (ChangeCenterFocus) {
            tof = MinMaxOrtho.x;
            fov = MinMaxFOV.y;
        }
        co_await NextFrame();
    }

    tof = savedSize;
    fov = savedFieldOfView;
    camZoomSpeed *= 0.5f;
    timeScaleVelocity = 0.0f;
    isBusy = false;
    for (float elapsed = 0.0f; elapsed < kReturnTime && !gameManager->Pause; elapsed += Time::Delta()) {
        Time::SetScale(SmoothDamp(Time::Scale(), 1.0f, timeScaleVelocity, GoToSloMoSpeed, Time::RealDelta()));
        co_await NextFrame();
    }
    camZoomSpeed *= 4.0f;
    if (!gameManager->Pause) Time::SetScale(1.0f);
}

Routine CamFollow::SlomoEffect() {
    fade->SetEnabled(true);
    const float savedSpeed = speed;
    // Counted in real time, so the slowdown does not stretch the limit of 5 s.
    for (float elapsed = 0.0f; inSlomoZone && elapsed < kLongestEffect; elapsed += Time::RealDelta()) {
        if (ChangeCenterFocus && CamType != CameraType::Hood && car) {
            const Quat toCar = LookRotation(car->Position() - camTransform->Position());
            camTransform->SetRotation(Lerp(camTransform->Rotation(), toCar, Time::Delta()));
        }
        fade->color = Lerp(fade->color, kOverlay, kFadeInRate * Time::RealDelta());
        co_await NextFrame();
    }

    // In the Hood view SetCameraView gives camTransform a rotation of its own, which a reset to
    // zero would wipe out.
    if (CamType != CameraType::Hood) StartRoutine(CamResetterToZero());
    for (float elapsed = 0.0f; elapsed < kFadeOutTime; elapsed += Time::RealDelta()) {
        if (ChangeCenterFocus) speed = Lerp(speed, savedSpeed, kSpeedReturnRate * Time::RealDelta());
        fade->color = Lerp(fade->color, kNoOverlay, kFadeOutRate * Time::RealDelta());
        co_await NextFrame();
    }
    inSlomoZone = isBusy = false;
    speed = savedSpeed;
    fade->color = kNoOverlay;
    fade->SetEnabled(false);
}

Routine CamFollow::CamResetterToZero() {
    for (float left = kStraightenTime; left > 0.0f; left -= Time::Delta()) {
        camTransform->SetLocalRotation(Lerp(camTransform->LocalRotation(), Quat(), kStraightenRate * Time::Delta()));
        co_await NextFrame();
    }
    // After 3 s at this rate about 1% of the turn is left; this removes it.
    camTransform->SetLocalRotation({});
}

}  // namespace kv
