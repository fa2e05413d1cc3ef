#include "content/scenes/race_cameras.h"

#include "content/tracks/track_world.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "race/scene_objects.h"
#include "vehicles/physics/kivo_camera.h"
#include "world/cameras/cam_follow.h"
#include "world/cameras/camera_animator.h"
#include "world/cameras/camera_effects.h"
#include "world/cameras/overview_camera.h"
#include "world/layers.h"

namespace kv {
namespace {

/// A camera hides those before it.
enum Depth { kCarDepth, kFollowDepth, kOverviewDepth };

/// The ground, and the barriers: they are tall unseen walls, but beyond them stand the boards, the trees and the land
/// that a view over the barrier would cut into. Cars and cones pass too quickly to dodge.
constexpr LayerMask kOccluders = MaskOf(Layer::kDefault, Layer::kDriftSurface, Layer::kBarrier);

Camera& AddCamera(Object& parent, Depth depth) {
    Object& eye = parent.AddChild("Camera");
    auto& camera = eye.Add<Camera>();
    camera.depth = depth;
    camera.farClip = kTrackViewDistance;
    eye.Add<FXAAController>().cam = camera;
    return camera;
}

Kivo_Camera& BuildCarCamera() {
    Object& rig = Object::Create("Car camera");
    Object& pivot = rig.AddChild("Pivot");
    Camera& camera = AddCamera(pivot, kCarDepth);
    camera.Owner().Add<AudioListener>();

    auto& follow = rig.Add<Kivo_Camera>();
    follow.pivot = pivot;
    follow.thisCam = camera;
    follow.occlusionLayerMask = kOccluders;

    // The car sits low in the frame, so that the road shows over its roof.
    follow.focusDistance = 3.5f;
    follow.TPSDistance = 7.4f;
    follow.TPSHeight = 1.3f;
    follow.TPSOffsetY = 1.35f;
    follow.TPSPitchAngle = 1.5f;
    follow.TPSRotationDamping = 3.0f;
    follow.TPSTiltMaximum = 6.0f;
    follow.useShake = true;
    follow.MinMaxShakeMagnitude = {0.0f, 0.12f};

    follow.hoodCameraFOV = 70.0f;
    follow.useTopCameraMode = true;
    follow.useOrthoForTopCamera = true;
    follow.orthoNearClip = -16.0f;
    follow.minimumOrtSize = 9.0f;
    follow.maximumOrtSize = 17.0f;
    follow.maximumZDistanceOffset = 13.0f;
    return follow;
}

OverviewCamera& BuildOverviewCamera() {
    Object& rig = Object::Create("Overview camera");
    auto& overview = rig.Add<OverviewCamera>();
    overview.Camera = AddCamera(rig, kOverviewDepth);
    overview.startPitch = 16.0f;
    overview.Camera->SetEnabled(false);
    return overview;
}

/// One lap round the car, swooping low past its nose.
CameraAnimator& AddFlyAround(Object& rig) {
    auto& animator = rig.Add<CameraAnimator>();
    animator.yaw = Curve::Linear({{0.0f, 0.0f}, {1.0f, 360.0f}});
    animator.distance = {{0.0f, 8.0f}, {0.25f, 7.0f}, {0.5f, 6.0f}, {0.75f, 9.0f}, {1.0f, 8.0f}};
    animator.height = {{0.0f, 1.0f}, {0.4f, -0.4f}, {0.75f, 2.5f}, {1.0f, 1.0f}};
    animator.SetEnabled(false);
    return animator;
}

CamFollow& BuildFollowCamera() {
    Object& rig = Object::Create("Follow camera").AddChild("Rig");
    Camera& camera = AddCamera(rig, kFollowDepth);
    camera.Owner().SetActive(false);
    camera.Owner().Add<RadialBlurMy>();
    camera.Owner().Add<AudioListener>();

    auto& follow = rig.Add<CamFollow>();
    follow.cam = camera;
    follow.OverviewCamera = BuildOverviewCamera();
    follow.animator = AddFlyAround(rig);
    follow.layerToAwoid = kOccluders;
    follow.farClip = kTrackViewDistance;

    // Far enough out to show both cars whole.
    follow.DragStartPos = {11.5f, 0.8f, 8.0f};
    follow.DragStartRot = {8.5f, -124.0f, 0.0f};
    follow.DragFinishPos = {14.0f, 0.7f, 0.0f};
    follow.DragFinishRot = {8.0f, -90.0f, 0.0f};
    return follow;
}

}  // namespace

void BuildRaceCameras(SceneObjects& scene) {
    scene.cam = BuildCarCamera();
    scene.camFollow = BuildFollowCamera();
}

}  // namespace kv
