#pragma once

#include <vector>

#include "engine/math/bezier_spline.h"
#include "engine/scene/object.h"

namespace kv {

class PointTrigger;
class Trail;

/// A guide path: triggers that must be passed in order, and a trail that leads the way. The last trigger finishes
/// the race. Build it with `GenerateSpline` and then `Setup`.
class TrajectorySpline final : public Component {
public:
    static constexpr float kTriggersPerMetre = 0.25f;
    static constexpr float kTriggerRadius = 3.0f;  ///< m

    BezierSpline spline;        ///< In world space.
    Ref<Object> TriggerPoints;  ///< The triggers' parent.
    Builder PointTrigger;       ///< Puts a trigger sphere and a `PointTrigger` on the object.
    Ref<Trail> sr;
    int previewPoints = 15;  ///< Triggers shown ahead.
    bool inited = false;     ///< The trail follows the progress.

    std::vector<Vec3> positions;
    std::vector<Ref<kv::PointTrigger>> points;  ///< In route order.
    int NextPoint = 0;
    float PathLength = 0.0f;  ///< Progress, 0..1.
    Vec3 toPosition;          ///< Where the trail's head is going.

    // Building

    /// `smooth` is in points per metre.
    std::vector<Vec3> GetSmoothPositions(float smooth) const { return spline.Sample(smooth); }
    /// Lays the trail.
    void GenerateSpline();
    /// Samples the route for the triggers, and makes them.
    void Setup();
    /// One for each position but the first, all inactive.
    void GenerateTriggers();
    /// `positions` are those that the trail was laid on.
    bool isPathGenerated() const;
    /// Of the line through the points, without its last stretch.
    static float GetLength(const std::vector<Vec3>& line);

    // Racing

    void InitTriggerPoints();
    /// False for a trigger out of turn, which stays to be passed later.
    bool PassedPoint(const kv::PointTrigger& point);
    /// Sends the trail's head along the first few positions.
    Routine moveTrail();

private:
    void OnStart() override { InitTriggerPoints(); }
    void OnFrame() override;

    float lastPath = 0.0f;  ///< Smoothed progress.
    float tempref = 0.0f;   ///< Its velocity.
};

class PointTrigger final : public Component {
public:
    Ref<TrajectorySpline> path;
    bool passed = false;

private:
    void OnTriggerEnter(Collider& other) override;
    /// A car may touch two triggers in one step, in either order: the later one is taken when its turn has come.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

}  // namespace kv
