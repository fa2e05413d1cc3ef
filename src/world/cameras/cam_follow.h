#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/object.h"
#include "vehicles/physics/camera_shake.h"
#include "world/cameras/touch_orbit.h"

namespace kv {

class Camera;
class CameraAnimator;
class GameManager;
class Image;
class Kivo_CarControllerV3;
class LevelManager;
class OverviewCamera;
class RadialBlurMy;
class RigidBody;
class VehicleManager;
class VehicleSpeed;
struct SettingsToSave;

/// The camera of a drag race, which watches from the side. It also has four chase views, a photo orbit, a cinematic
/// view and a slow-motion effect.
///
/// Its object is the rig. The parent is the pivot, which goes with the car; the rig's local pose is the viewing offset;
/// the camera under it carries the shake. Angles are in degrees.
class CamFollow final : public Component, public CameraShake {
public:
    static constexpr int kStepOrder = 20;

    enum class CameraType { Classic, Hood, Reportage, Retro };

    /// A camera's state.
    struct OrbitCamSettings {
        Quat rot;
        Vec3 pos;
        float fov = 0.0f;
        float nearClipPlane = 0.0f;
        float shadowDistance = 0.0f;
        float farClipPlane = 0.0f;

        static OrbitCamSettings Of(const Camera& camera);
        /// All but the shadow distance and the far clip.
        void SetupCam(Camera& camera) const;
    };

    CamFollow();

    /// Also switches its camera on.
    void AwakeMe(LevelManager& lm);
    void StartFollow(Object& followed, bool smooth);
    void ToggleDragCam(bool isOn);

    void ShakeMe(float amount);
    void Shake(float /*magnitude*/) {}
    void ChangeShadows(bool use);
    void ConfigureShadows() const;
    void StartOverview();
    void StopOverview();
    void SwitchWorldSpeed(bool use);
    void SetupRotation(bool pitch, bool yaw, bool roll);
    void ChangeCamRotationHard();

    static float map(float value, float inMin, float inMax, float outMin, float outMax);
    /// `angle` is in radians.
    static Vec3 GetOffsetByRotation(float angle, float radius, float xOffset, float zOffset);
    bool CheckGround() const;
    float CheckGroundDistance() const { return 0.0f; }

    // The chase views (cam_follow_views.cpp)

    /// Refused in the side view and the cinematic view. With `overrite`, `CamType` is applied again instead of `type`.
    void ChangeView(CameraType type, bool overrite);
    void ChangeCameraInGame() { ChangeView(CamType, false); }
    /// Takes the view from the options.
    void ChangeCameraType();
    /// Applies a camera height of 0..1, and writes it into the options.
    void SetCameraView(float val);
    void SetCameraView2(float val);

    // The photo orbit and the cinematic view (cam_follow_photo.cpp). Without a car none of them does anything.

    /// Stops the game; whoever ends the orbit restores the time scale.
    void GoOrgit();
    void GoBackFromOrbit();
    void StartOldOrbit() { GoOrgit(); }
    void StopOldOrbit() { GoBackFromOrbit(); }
    void SetFOV(float newFOV) { toFOV = newFOV; }
    void ToggleCinematicCam();
    void CinematicReplayCameraAtStart();
    void StartCinematicCamera() {}
    /// Eases the camera height to the options' over ten seconds.
    Routine CinematicStarter();

    // The slow-motion zone (cam_follow_slomo.cpp)

    void ChangeSlomoState(float smoothTime, float timeScale, bool changeFocus, bool on, Image& fadeImage);

    // Set by the scene
    Ref<Camera> cam;
    Ref<kv::OverviewCamera> OverviewCamera;
    Ref<CameraAnimator> animator;  ///< On the rig.
    Ref<VehicleSpeed> vehicleSpeed;
    LayerMask layerToAwoid = kAllLayers;
    bool zoom = true;  ///< The chase views widen with speed.
    bool Shaking = true;
    float farClip = 1000.0f;  ///< Of the classic, hood and side views (m).

    // The rig's local poses: at the two ends of a drag strip, and in each view at camera height 0 and 1
    Vec3 DragStartPos{5.5f, -0.75f, 4.0f}, DragStartRot{7.5f, -115.0f, 0.0f};
    Vec3 DragFinishPos{4.0f, -1.25f, 2.0f}, DragFinishRot{7.5f, -90.0f, 0.0f};
    Vec3 minClassicPos{0.0f, 1.75f, -11.5f}, maxClassicPos{0.0f, 5.0f, -12.0f};
    Vec3 minClassicRot{5.0f, 0.0f, 0.0f}, maxClassicRot{8.0f, 0.0f, 0.0f};
    Vec3 minHoodPos, maxHoodPos{0.0f, 0.5f, -1.0f};
    Vec3 minHoodRot, maxHoodRot{5.0f, 0.0f, 0.0f};
    Vec3 minRepPos{25.0f, 20.0f, -25.0f}, maxRepPos{35.0f, 30.0f, -35.0f};

    // Set by the view
    CameraType CamType = CameraType::Classic;
    float currentCamHeight = 0.0f;
    float speed = 0.5f;                    ///< Smoothing time of the position (s),
    float camZoomSpeed = 0.5f;             ///< of the zoom
    float rotationSpeed = 3.0f;            ///< and of the turning.
    bool previz = false;                   ///< Looks ahead along the car's velocity.
    bool previzRotation = false;           ///< Looks where the wheels steer.
    bool x = false, y = false, z = false;  ///< The pivot follows the car's pitch, yaw and roll.
    Vec2 MinMaxOrtho{6.5f, 11.0f};         ///< At a standstill, and at top speed (m).
    Vec2 MinMaxFOV{15.0f, 12.5f};          ///< The other way round: at top speed, and at a standstill.
    Vec2 zPosMinMax{-6.25f, -5.25f};       ///< The classic rig's z at a standstill, and at top speed (m).
    float tof = 7.0f;                      ///< The wanted orthographic size (m).
    float fov = 15.0f;                     ///< The wanted field of view.

    Ref<GameManager> gameManager;
    Ref<LevelManager> levelManager;
    Ref<Object> car;
    Ref<Kivo_CarControllerV3> vehicle;
    Ref<VehicleManager> vehicleManager;
    Ref<Object> HoodCamPosition;
    Ref<Object> myTransform, pivotTransform, camTransform;
    float hitShake = 0.0f;       ///< 0..15 (m).
    float slomoHitShake = 0.0f;  ///< Fades more slowly.

    bool camisdrag = false;
    Ref<Object> finish;
    float DistanceToFinish = 0.0f;  ///< Squared, from where the side view began (m²).

    bool camiscinematic = false;
    float animSpeed = 0.0f;

    bool isOrbit = false;
    TouchOrbit orbit;
    OrbitCamSettings camset;  ///< From before the orbit.
    float toFOV = 0.0f;
    bool changingFOV = false;  ///< The photo screen's slider is held.

    bool inSlomoZone = false;
    bool isBusy = false;          ///< A zone holds the zoom.
    float GoToSloMoSpeed = 0.5f;  ///< Smoothing time of the time scale (s).
    float targetTimeScale = 0.25f;
    bool ChangeCenterFocus = true;  ///< A zone zooms in and turns to the car.
    Ref<Image> fade;

private:
    void OnLateFrame() override;

    SettingsToSave& Options() const;
    float SpeedShare() const;
    float FieldOfViewAt(float speedShare) const { return Lerp(MinMaxFOV.y, MinMaxFOV.x, speedShare); }
    Vec3 AboveCar() const;
    float CarYaw() const;
    float FrontWheelAngle() const;
    void FaceAlongCar();
    void DragStep();
    void ShakingBehaviour();

    void SetupClassic();
    void SetupHood();
    void SetupReportage();
    void SetupRetro();
    void SetupLens(float nearest, float farthest, Vec2 fieldOfViewRange);
    void SetupTimes(float position, float rotation, float zoomTime);
    void SwitchFrontFlares(bool on) const;

    // cam_follow_chase.cpp
    void HoodStep();
    void ChaseStep();
    void ZoomWithSpeed();
    void LookAhead();
    void TurnPivot();
    void ClassicStep();

    Routine OrbitCamChanger(OrbitCamSettings target, bool enter);
    void OrbitStep();
    void CinematicStep();
    Vec3 CinematicTarget();

    Routine GoToSlomo();
    Routine SlomoEffect();
    Routine CamResetterToZero();

    Ref<RigidBody> r;
    Ref<RadialBlurMy> blur;
    Ref<Object> orbitPivot;
    RoutineHandle orbitChange;
    Vec3 temp;         ///< Where the pivot is heading.
    Vec3 newRotation;  ///< And its wanted angles.
    Vec3 velocityNorm;
    float wheelRotAngle = 0.0f;  ///< The front wheels' steering, smoothed.
    float previzvalueX = 0.0f;   ///< The cinematic view's look-ahead (m).
    float previzvalueZ = 0.0f;

    // The velocities of the smoothings
    Vec3 positionVelocity;
    Vec3 anglesVelocity;
    float fovVelocity = 0.0f;
    float orthoVelocity = 0.0f;
    float wheelVelocity = 0.0f;
    float tiltVelocity = 0.0f;
    float distanceVelocity = 0.0f;
    float timeScaleVelocity = 0.0f;
};

}  // namespace kv
