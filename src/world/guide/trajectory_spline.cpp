/*
 * Runs a guide path along a spline. `GenerateSpline` lays the trail on a fine sampling, then
 * `Setup` replaces `positions` with a coarser one and puts triggers on it; the order matters
 * because both write that list. In the race a trigger reports to `PassedPoint`, which accepts only
 * the next one in turn, reveals another, and sets the progress and the goal by which `OnFrame`
 * shortens and moves the trail.
 */
#include "world/guide/trajectory_spline.h"

#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "vehicles/vehicle_manager.h"
#include "world/layers.h"

namespace kv {

namespace {

constexpr float kKnotsPerMetre = 0.5f;
constexpr int kHeadLead = 11;                ///< Positions by which the trail's head leads the car.
constexpr float kHeadRate = 3.0f;            ///< Per second.
constexpr float kProgressSmoothing = 0.05f;  ///< s
constexpr float kLongestTrail = 50.0f;       ///< m, at the start; none is left at the end.

void FinishRace() {
    const Object* manager = Scenes::FindByTag(Tag::kLevelManager);
    if (manager == nullptr) return;
    GameMode& mode = *manager->Get<LevelManager>().CurrentGameMode;
    mode.FinishRace(mode.PlayerCar->carId);
}

}  // namespace

void TrajectorySpline::GenerateSpline() {
    sr->Clear();
    positions = GetSmoothPositions(kKnotsPerMetre);
    for (const Vec3& position : positions) sr->AddKnot(position);
    if (!positions.empty()) sr->Owner().SetPosition(positions.back());
    sr->Reparametrize();
    PathLength = 0.0f;
}

void TrajectorySpline::Setup() {
    positions = GetSmoothPositions(kTriggersPerMetre);
    GenerateTriggers();
}

void TrajectorySpline::GenerateTriggers() {
    points.clear();
    TriggerPoints->DestroyChildren();
    // The start gets no trigger, so `points[i]` stands at `positions[i + 1]`.
    for (std::size_t i = 1; i < positions.size(); ++i) {
        Object::Instantiate("Point", TriggerPoints.Get(), [this, i](Object& trigger) {
            PointTrigger(trigger);
            trigger.SetPose({positions[i], Quat()});
            trigger.Get<SphereCollider>().SetRadius(kTriggerRadius);
            points.emplace_back(trigger.Get<kv::PointTrigger>())->path = this;
            trigger.SetActive(false);
        });
    }
}

bool TrajectorySpline::isPathGenerated() const {
    return positions == GetSmoothPositions(kKnotsPerMetre);
}

float TrajectorySpline::GetLength(const std::vector<Vec3>& line) {
    float length = 0.0f;
    for (std::size_t i = 0; i + 2 < line.size(); ++i) length += glm::distance(line[i], line[i + 1]);
    return length;
}

void TrajectorySpline::InitTriggerPoints() {
    for (int i = 0; i < std::min(previewPoints, Count(points)); ++i) points[i]->Owner().SetActive(true);
}

bool TrajectorySpline::PassedPoint(const kv::PointTrigger& point) {
    if (!HasIndex(points, NextPoint) || points[NextPoint] != &point) return false;

    const int last = Count(points) - 1;
    PathLength = static_cast<float>(NextPoint) / static_cast<float>(Count(points));
    // With 15 shown at the start, passing index 0 reveals index 15, which keeps the number ahead
    // steady until the route runs out.
    points[std::min(NextPoint + previewPoints, last)]->Owner().SetActive(true);
    toPosition = positions[std::min(NextPoint + kHeadLead, last)];
    // Passing the last trigger leaves `NextPoint` one past the end, so the index check above
    // refuses further calls.
    if (NextPoint++ == last) FinishRace();
    return true;
}

Routine TrajectorySpline::moveTrail() {
    constexpr int kLastIndex = 6;
    constexpr float kPause = 0.1f;  ///< s
    // From the start of the route this visits positions 2 to 6, about half a second in all.
    for (int i = NextPoint + 2; i <= kLastIndex && HasIndex(positions, i); ++i) {
        toPosition = positions[i];
        co_await Seconds(kPause);
    }
}

void TrajectorySpline::OnFrame() {
    if (!inited) return;
    Object& head = sr->Owner();
    head.SetPosition(Lerp(head.Position(), toPosition, kHeadRate * Time::Delta()));
    lastPath = SmoothDamp(lastPath, PathLength, tempref, kProgressSmoothing, Time::Delta());
    // Passing index 10 of 40 triggers makes the progress 0.25, which leaves 37.5 m of trail.
    sr->maxLength = Lerp(kLongestTrail, 0.0f, lastPath);
}

void PointTrigger::OnTriggerEnter(Collider& /*other*/) {
    if (passed) return;
    passed = path->PassedPoint(*this);
    // Has to follow the call, which for the last trigger switches this same object on again.
    if (passed) Owner().SetActive(false);
}

}  // namespace kv
