#pragma once

#include <vector>

#include "engine/math/bezier_spline.h"
#include "engine/scene/component.h"

namespace kv {

class Trail;

/// A route sampled as a guide path's is, without the triggers.
class WaypointsPath final : public Component {
public:
    BezierSpline spline;
    std::vector<Vec3> points;

    void AwakeMe();

    // Nothing reads these.
    Ref<Trail> trail;
    int currentPoint = 0;
    int viewPoints = 0;
};

/// Lays its object's trail through a list of objects when it starts.
class GeneratePath final : public Component {
public:
    std::vector<Ref<Object>> pointList;

private:
    void OnStart() override;
};

}  // namespace kv
