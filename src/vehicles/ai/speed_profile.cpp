#include "vehicles/ai/speed_profile.h"

#include "engine/base/containers.h"
#include "engine/physics/physics.h"

namespace kv {
namespace {

constexpr float kSampleSpan = 6.0f;    ///< Either side of a point, for its bend (m).
constexpr float kCrestSpan = 14.0f;    ///< The suspension swallows anything shorter (m).
constexpr float kUnlimited = 150.0f;   ///< m/s.
constexpr float kLeastBraking = 1.0f;  ///< Even on the steepest way down (m/s²).

/// A crest takes weight off the wheels, and with it grip: v² * bend <= grip * (1 - v² * crest / g).
float CornerSpeed(const RacingLine& line, float distance, float grip) {
    const Vec3 at = line.PositionAt(distance);
    const float bend =
        CurvatureThrough(line.PositionAt(distance - kSampleSpan), at, line.PositionAt(distance + kSampleSpan));
    const float rise =
        2.0f * at.y - line.PositionAt(distance - kCrestSpan).y - line.PositionAt(distance + kCrestSpan).y;
    const float crest = std::max(rise, 0.0f) / Square(kCrestSpan);
    return 1.0f / std::sqrt(std::abs(bend) / grip + crest / Physics::kGravity + 1.0f / Square(kUnlimited));
}

}  // namespace

SpeedProfile::SpeedProfile(const Route& route, const RacingLine& line, const CarLimits& car, const DrivingStyle& style)
    : road(route) {
    for (const RoutePoint& point : road.points) {
        speeds.push_back(CornerSpeed(line, point.distance, car.Cornering(point.surface) * style.cornering));
    }
    BrakeForBends(line, car, style.braking);
    if (!road.loop) return;
    speeds.back() = speeds.front();
    BrakeForBends(line, car, style.braking);
}

void SpeedProfile::BrakeForBends(const RacingLine& line, const CarLimits& car, float effort) {
    for (int i = Count(speeds) - 2; i >= 0; --i) {
        const RoutePoint& point = road.points[i];
        const float next = speeds[i + 1];
        const float run =
            glm::distance(line.PositionAt(point.distance), line.PositionAt(point.distance + road.spacing));
        const float slowing = car.Braking(point.surface, next) * effort + Physics::kGravity * point.forward.y;
        speeds[i] = std::min(speeds[i], std::sqrt(Square(next) + 2.0f * std::max(slowing, kLeastBraking) * run));
    }
}

float SpeedProfile::At(float distance) const {
    const int index = road.IndexAt(distance);
    return Lerp(speeds[index], speeds[index + 1], (road.Wrap(distance) - road.points[index].distance) / road.spacing);
}

}  // namespace kv
