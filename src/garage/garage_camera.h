#pragma once

#include "core/my_math.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace kv {

class Camera;
class GameManager;
class GarageNew;
class RigidBody;
class Slider;

/// The showroom's camera: it orbits the car, or follows the scene's cinematic camera. Operations only set targets,
/// which the rendered camera reaches over the next frames.
///
/// Its own object hangs from `pivot`'s first child. Angles are in degrees, and distances are negative.
class GarageCamera final : public Component {
public:
    enum class CameraModes { Cinematic, Select, Styling, Overview };
    enum class FocusedOn { Body, Roof, Hood, Spoiler, Wheels };

    void SetCameraMode(CameraModes mode);
    void resetView();
    /// 0 is the whole car; 1 to 4 are the roof, the hood, the spoiler and the wheels.
    void ViewAt(int id);
    /// Makes room for a side panel.
    void ToggleCameraOffset(bool isOn);
    /// From near and wide (0) to far and narrow (1).
    void SetGarageCamView(float val);

    // Orbiting by the interface's pointer events, for a scene without `newInput`. Positions are in pixels.

    void StartDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void PointerExit() { isPointerInZone = false; }

    // The older garage's views. Asking for the part viewed last gives the free view instead.

    void WatchAtBody(bool setFixed) { WatchAt(FocusedOn::Body, setFixed); }
    void WatchAtRoof(bool setFixed) { WatchAt(FocusedOn::Roof, setFixed); }
    void WatchAtHood(bool setFixed) { WatchAt(FocusedOn::Hood, setFixed); }
    void WatchAtSpoiler(bool setFixed) { WatchAt(FocusedOn::Spoiler, setFixed); }
    void WatchAtWheels(bool setFixed) { WatchAt(FocusedOn::Wheels, setFixed); }
    void FreeWatch();
    void WatchCarAround(bool enter);
    void TuningView(bool on);
    void ChangeStylingMode(bool toggle);
    void WatchAtBodyPainting(bool on);
    void WatchAtWheelsPainting(bool on);
    void ToggleCameraOffset(bool isOn, bool focused);
    void ToggleColorDesigner(bool /*on*/) {}

    // Set by the scene
    Ref<Camera> cinematicCamera;
    Ref<Camera> cam;  ///< The rendered one.
    Ref<Object> camTransform;
    Ref<Object> pivot;
    Ref<Object> CenterPosition;  ///< These five are the orbit's centres.
    Ref<Object> WheelsPosition;
    Ref<Object> RoofPos, SpoilerPos, HoodPos;
    Ref<GarageNew> g;
    Vec2 MinMaxCamDist{-6.5f, -15.0f};  ///< Of `SetGarageCamView`, as is the next.
    Vec2 MinMaxFov{30.0f, 15.0f};
    Vec2 minMaxCamDist{-7.5f, -4.5f};  ///< Of the pinch.
    float CamFow = 35.0f;              ///< The base field of view.
    float toRotSpeed = 0.1f;           ///< Smoothing time of the shake (s).
    bool newInput = false;             ///< Drag, pinch and twist.

    // The targets
    Vec3 dif;  ///< x is the yaw and y the pitch.
    Vec3 startView{155.0f, 5.0f, 0.0f};
    Ref<Object> camPositionTarget;
    Ref<Object> cameraTargetTransform;  ///< What `camTransform` follows.
    float CamDist = -45.0f;
    float toFOV = 0.0f;
    float toCameraRotationZ = 0.0f;
    float centerOffset = 0.0f;  ///< Sideways shift of `CenterPosition`; positive puts the car to the right.
    float ViewValue = 0.25f;

    FocusedOn focus = FocusedOn::Body;
    bool Focused = false;  ///< The free view is showing.
    bool inCinematicMode = true;
    bool StylingMode = false, ViewMode = false, TuningMode = false;
    bool isMaterialManagerOpened = false;

    // Nothing reads these.
    Ref<Slider> fovSlider;
    Ref<Object> RotationObject, TuningPosition;
    Ref<RigidBody> sphereColliderCameraSafe;
    float LastPlayerInputTime = 0.0f;
    float startOrtho = 0.0f, toOrtho = 0.0f, ar = 0.0f, startFOV = 0.0f;
    float x = 0.0f, y = 0.0f, temp = 0.0f, zo = 0.0f, zo2 = 0.0f, zo3 = 0.0f;
    Vec3 startPos, z2, z, p, e, refOffsetPos;
    float toPosSpeed = 0.1f, PhysicCamSpeed = 1000.0f, accelerationDrag = 10.0f, brakingDrag = 20.0f;
    Vec2 minmaxMagnitude{0.75f, 15.0f};

private:
    struct Preset {
        float yaw;  ///< Within the current turn.
        float pitch;
        float zoom = 1.0f;  ///< Share of `CamFow`.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void Look(const Preset& preset, FocusedOn centre);
    void Turn(float yaw, float pitch);
    /// Part markers are moved onto the current car's part first.
    Object& CentreOf(FocusedOn part);
    void WatchAt(FocusedOn part, bool setFixed);
    /// `centerOffset` for the panels that are open; `besidePanel` counts outside the tuning view.
    float PanelOffset(float besidePanel) const;

    void ReadGestures();
    void Shake();
    void MoveRig();
    void FollowTarget();

    float GetCamDist() const { return Lerp(MinMaxCamDist.x, MinMaxCamDist.y, ViewValue); }
    float GetCamFOV() const { return CamFow; }
    float GetCamOrtho(float size) const;
    /// The yaw at which the current turn began.
    float xAngle() const;
    static float map(float value, float inMin, float inMax, float outMin, float outMax) {
        return MyMath::Remap(value, inMin, inMax, outMin, outMax);
    }
    /// `angle` is in radians.
    static float GetOffsetByRotation(float angle, float radius);
    float InterpolateXOffset() const;
    float InterpolateZOffset() const { return InterpolateXOffset(); }

    Ref<GameManager> gameManager;
    Ref<Object> camOffset;  ///< Stands on the orbit's centre.
    Ref<Object> camPos;
    Vec3 mPos;
    bool isPointerInZone = false;
    Vec3 shakePos, shakeRot, additionalShake;
    float lastShakeTime = 0.0f;
    float waitTime = 4.0f;  ///< Seconds between two shakes.
    RandomGenerator shakes;

    // Smoothing velocities
    float zo1 = 0.0f;                       ///< The field of view.
    float z4 = 0.0f, z5 = 0.0f, z6 = 0.0f;  ///< The shake's pitch and yaw, and the roll.
    Vec3 tempf;                             ///< The rendered camera's position,
    float cx = 0.0f, cy = 0.0f, cz = 0.0f;  ///< and its angles.
};

}  // namespace kv
