#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class Text;

/// The speed readout that travels beside the car and turns towards the camera.
class VehicleSpeed final : public Component {
public:
    struct WorldSpeedometer {
        Ref<Text> textObj;
        float rotationSpeed = 0.2f;  ///< Smoothing time of the turn (real s).
    };

    Ref<Object> CameraTransform;
    std::vector<WorldSpeedometer> speedInfo;  ///< For the view from behind, and for the driver's.
    int currentSpeedInfo = 0;                 ///< The one that is shown.
    float rotationSpeed = 0.2f;               ///< Nothing reads this.

    void AwakeMe(Object& camera);
    /// The view from above shares the readout of the view from behind.
    void SetSpeedInfoForCamera(int cameraMode);
    /// km/h. It shows at most twenty values in a second of game time.
    void UpdateSpeedText(float speed);

private:
    void OnEnable() override;
    void OnFrame() override;
    bool FacesCamera() const;
    /// Local, in degrees.
    float YawTowardsCamera() const;

    Ref<Object> temp;   ///< Aims at the camera.
    float ref1 = 0.0f;  ///< The yaw's velocity.
    float lastTimeSpeedUpdate = -kInfinity;
};

}  // namespace kv
