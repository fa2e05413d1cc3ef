#pragma once

#include <string_view>
#include <vector>

#include "core/my_math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "vehicles/physics/camera_shake.h"
#include "vehicles/physics/chase_view.h"

namespace kv {

class Camera;
class Kivo_CameraMount;
class Kivo_CarControllerV3;
class Kivo_CinematicCamera;
class Kivo_FixedCamera;
class Kivo_HoodCamera;
class Kivo_WheelCamera;
class RigidBody;
struct PointerEvent;

/// The camera that follows the player's car in every race but a drag race. Its object is the rig, under which lie
/// `pivot` and then `thisCam`.
class Kivo_Camera final : public Component, public ChaseView, public CameraShake {
public:
    /// After the mounts that move.
    static constexpr int kStepOrder = 20;

    enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP };

    /// With the rig, each time the component is enabled.
    static inline Event<Object&> OnCameraSpawned;

    void SetTarget(Object& car);
    /// Takes the body and the mounts of `playerCar`.
    void GetTarget();
    void RemoveTarget();

    /// Hangs the rig where `cameraMode` needs it.
    void ResetCamera();
    /// Places the view of that mode at once. Call `ResetCamera` first.
    void SnapCamera(CameraMode mode);
    /// The next view that is switched on and has its mount.
    void ChangeCamera();
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ToggleCamera(bool state) { isRendering = state; }

    /// Turns the view round the car.
    void OnDrag(const PointerEvent& pointer);
    /// Fits the chase view, over five seconds, to the car or else to these objects together.
    Routine AutoFocus(std::vector<Ref<Object>> subjects = {});
    /// Knocks the chase view aside.
    void Collision(const kv::Collision& collision);
    /// The car's yaw rounded down to a quarter turn; 0 when it lies exactly on one.
    float GetClampedAngle() const;

    Ref<Camera> thisCam;  ///< Found among the children.
    Ref<Object> pivot;
    bool isRendering = true;
    CameraMode cameraMode = CameraMode::TPS;
    CameraMode lastCameraMode = CameraMode::TPS;

    Ref<Kivo_CarControllerV3> playerCar;
    Ref<RigidBody> playerRigid;
    Ref<Kivo_HoodCamera> hoodCam;
    Ref<Kivo_WheelCamera> wheelCam;
    Ref<Kivo_FixedCamera> fixedCam;
    Ref<Kivo_CinematicCamera> cinematicCam;

    // The views that `ChangeCamera` goes through
    bool useHoodCameraMode = true;
    bool useWheelCameraMode = true;
    bool useFixedCameraMode = true;
    bool useCinematicCameraMode = true;
    bool useTopCameraMode = false;
    bool useAutoChangeCamera = false;  ///< Every ten seconds.
    int cameraSwitchCount = 0;

    // The views from behind and on the car
    float TPSRotationDamping = 5.0f;  ///< How fast the heading follows the car's (1/s).
    bool TPSAutoFocus = true;
    float focusDistance = 2.75f;  ///< What `AutoFocus` makes of `TPSDistance`, in half lengths of the car.
    bool useOcclusion = true;
    LayerMask occlusionLayerMask = kAllLayers;
    bool useShake = false;
    float hoodCameraFOV = 60.0f;   ///< Degrees.
    float wheelCameraFOV = 60.0f;  ///< Degrees.

    // Looking round
    bool useOrbitInTPSCameraMode = true;
    bool useOrbitInHoodCameraMode = true;
    float minOrbitY = -20.0f;  ///< Degrees.
    float maxOrbitY = 80.0f;   ///< Degrees.
    float orbitXSpeed = 50.0f;
    float orbitYSpeed = 50.0f;
    float orbitSmooth = 10.0f;  ///< 1/s.
    float orbitX = 0.0f;        ///< Yaw (degrees).
    float orbitY = 0.0f;        ///< Pitch (degrees).

    // The view from above
    bool useOrthoForTopCamera = false;
    float nearClip = 0.3f;       ///< Of the views in perspective (m).
    float orthoNearClip = 0.3f;  ///< Below 0 keeps the ground that a wide view dips into from being cut off.
    Vec3 topCameraAngle{45.0f, 45.0f, 0.0f};
    float topCameraDistance = 100.0f;      ///< m.
    float minimumZDistanceOffset = 5.0f;   ///< How far it looks ahead at a standstill (m),
    float maximumZDistanceOffset = 10.0f;  ///< at the car's `orgMaxSpeed`,
    float distanceOffset = 0.0f;           ///< and now.
    float minimumOrtSize = 10.0f;          ///< At a standstill (m).
    float maximumOrtSize = 20.0f;          ///< From 100 km/h on.
    bool autorotation = true;              ///< It turns with the car.
    float autorotationSpeed = 1.0f;        ///< Smoothing time (s).

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    /// Steps the view over the time since it was last placed.
    void PlaceView();

    bool HasActiveCar() const;
    bool HasMount(CameraMode mode) const;
    void Inputs();
    void ReadDevice(std::string_view changeKey, std::string_view axisX, std::string_view axisY, float gain);
    void HangFrom(Object& mount, float fieldOfView);
    void HangFromCar(Kivo_CameraMount& mount, float fieldOfView);
    void ClearCollision();

    // kivo_camera_views.cpp
    void StepView();
    void TPS();
    void FPS();
    void WHEEL();
    void FIXED();
    void CINEMATIC();
    void TOP();
    void ORBIT();
    void OccludeRay();
    bool Occluding() const;

    /// The mount whose pose the rig takes. It never becomes the parent, so the camera outlives a car that is destroyed.
    Ref<Object> hangsFrom;
    Quat turnOnMount;  ///< Of the hood view, from the car's rotation.
    /// How far out from over the car the chase view's near plane may stand (m); it lets out gradually.
    float pulledTo = kInfinity;

    RoutineHandle focusing;
    float autoChangeCameraTimer = 0.0f;  ///< s.
    int direction = 1;                   ///< Of travel: 1 forward, -1 in reverse.
    int lastDirection = 1;

    Quat orbitRotation;
    float orbitResetTimer = 0.0f;  ///< Until a moving car's view returns to the middle (s).
    float oldOrbitX = 0.0f;
    float oldOrbitY = 0.0f;

    MyMath::SmoothDampPosition topRotation;
    float yPosRef = 0.0f;
    float lastYPos = 0.0f;  ///< The car's height a frame ago (m).

    // The view is only placed in frames that are drawn, over all the time since it was placed last.
    bool viewBehind = false;
    float unplacedTime = 0.0f;      ///< s of game time, of the frames that were not drawn.
    float unplacedRealTime = 0.0f;  ///< s.
    int unplacedFrames = 0;
    float viewTime = 0.0f;      ///< That the view is stepped over now (s).
    float viewRealTime = 0.0f;  ///< s.

    Vec3 collisionVector;
    Vec3 collisionPos;
    Quat collisionRot;
    float index = 0.0f;  ///< The strength of the last knock, fading.
};

}  // namespace kv
