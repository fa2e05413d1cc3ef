#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/physics/layer_mask.h"
#include "vehicles/ai/route_progress.h"

namespace kv {

class Kivo_CarControllerV3;

/// The other cars on the road, and the room that they leave one driver.
class Traffic {
public:
    /// Watches the scene's other cars on those layers.
    Traffic(const Kivo_CarControllerV3& own, const Route& route, LayerMask layers);

    /// `braking` is the deceleration that the driver is willing to use (m/s²).
    void Update(const RouteProgress& own, float speed, float braking, float deltaTime);

    /// The free offset from the road's middle that is nearest to the wanted one (m).
    float Clear(float offset) const { return Clamp(offset, leftmost, rightmost); }
    /// What keeps the car from running into one that it cannot pass yet (m/s).
    float SpeedLimit() const { return speedLimit; }

private:
    struct Rival {
        Ref<Kivo_CarControllerV3> car;
        RouteProgress progress;
    };

    std::vector<Rival> rivals;
    float leftmost = -kInfinity;  ///< The free lane's edges (m). They move gradually, so that the car does not swerve.
    float rightmost = kInfinity;
    float speedLimit = kInfinity;
};

}  // namespace kv
