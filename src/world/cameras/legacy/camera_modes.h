#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "vehicles/physics/camera_shake.h"
#include "vehicles/physics/chase_view.h"

namespace kv {

class Camera;
class CameraController;
class VehicleManager;

/// One way for a `CameraController` to watch its car. Only the classic one does anything.
class CameraMode : public Component {
public:
    enum class Mode { Classic, Top, Hood, Overview, Replay, Drag };

    Ref<kv::CameraController> CameraController;
    Mode mode = Mode::Classic;

    virtual void Follow() {}
    virtual void UpdateFrame() {}
};

/// Puts its own object behind the car, without any lag.
class ClassicCameraMode final : public CameraMode, public ChaseView, public CameraShake {
public:
    Ref<Object> pivot;

    void UpdateFrame() override;
};

class DragCameraMode final : public CameraMode {};
class TopCameraMode final : public CameraMode {};
class HoodCameraMode final : public CameraMode {};
class OverviewCameraMode final : public CameraMode {};
class ReplayCameraMode final : public CameraMode {};

/// Runs whichever mode the scene has made the current one.
class CameraController final : public Component {
public:
    Ref<Camera> camera;
    Ref<Object> target;
    Ref<Object> cameraTransform;
    Ref<VehicleManager> vehicleManager;
    Ref<ClassicCameraMode> ClassicCamera;
    Ref<TopCameraMode> TopCamera;
    Ref<DragCameraMode> DragCamera;
    Ref<HoodCameraMode> HoodCamera;
    Ref<OverviewCameraMode> OverviewCamera;
    std::vector<Ref<ReplayCameraMode>> ReplayCameras;
    Ref<CameraMode> currentCameraMode;

    /// The target is not stored.
    void StartFollow(Object& newTarget);
    void SelectClassicMode() {}
    void SelectTopMode() {}
    void SelectDragMode() {}
    void SelectOverviewMode() {}
    void SelectReplayMode(int /*camId*/) {}

private:
    void OnFrame() override;
};

}  // namespace kv
