#include "vehicles/ai/racing_driver.h"

#include "vehicles/ai/steering.h"

namespace kv {
namespace {

constexpr float kSampleSpan = 5.0f;     ///< Either side of a point of the way, for its direction and bend (m).
constexpr float kSteeringLead = 0.22f;  ///< How long the car takes to answer the wheel (s).
constexpr float kReturnTime = 1.0f;     ///< A car off its line aims at where the line will be after this long (s).
constexpr float kLeastReturn = 7.0f;    ///< m.
constexpr float kCourseRate = 2.6f;     ///< How fast a wrong course is corrected (1/s).
constexpr float kLeastSpeed = 4.0f;     ///< m/s.

constexpr float kPedalLead = 0.15f;    ///< s.
constexpr float kPedalGain = 0.6f;     ///< Pedal travel for each m/s of difference.
constexpr float kCruisePedal = 0.4f;   ///< About what holds a speed.
constexpr float kTurningSpeed = 7.0f;  ///< While the car points across the road or back (m/s).
constexpr float kAcrossRoad = 1.0f;    ///< Radians.

// Slip angles, as shares of the tyres' best: the throttle closes from the first to the second.
constexpr float kSlideBegins = 0.9f;
constexpr float kSlideIsWild = 1.5f;

}  // namespace

RacingDriver::RacingDriver(const Kivo_CarControllerV3& drivenCar, const Route& route, const DrivingStyle& drivingStyle,
                           LayerMask obstacleLayers)
    : car(drivenCar),
      style(drivingStyle),
      limits(car),
      line(route, style.roadUse),
      speeds(route, line, limits, style),
      traffic(car, route, obstacleLayers) {}

DriverControls RacingDriver::Drive(const RouteProgress& progress, float deltaTime) {
    const CarMotion motion(car);
    const float braking = limits.Braking(progress.Here().surface, 0.0f) * style.braking;
    traffic.Update(progress, motion.speed, braking, deltaTime);
    const float pedal = Pedal(progress, motion);
    return {.steering = Steer(progress, motion), .throttle = Clamp01(pedal), .brake = Clamp01(-pedal)};
}

Vec3 RacingDriver::WayAt(const Route& road, float distance) const {
    return road.Beside(distance, traffic.Clear(line.OffsetAt(distance)));
}

float RacingDriver::Steer(const RouteProgress& progress, const CarMotion& motion) const {
    const auto way = [&](float ahead) { return WayAt(progress.Road(), progress.Distance() + ahead); };
    const float speed = std::max(motion.speed, kLeastSpeed);
    const float lead = speed * kSteeringLead;
    const float bend = CurvatureThrough(way(lead - kSampleSpan), way(lead), way(lead + kSampleSpan));

    const Vec3 along = Normalized(way(kSampleSpan) - way(-kSampleSpan));
    const Vec3 back = progress.Here().right * glm::dot(way(0.0f) - motion.position, progress.Here().right);
    const float offCourse = TurnBetween(motion.course, along * std::max(speed * kReturnTime, kLeastReturn) + back);

    const RoadSurface surface = progress.Here().surface;
    const float grip = limits.Cornering(surface);
    const float acceleration = Clamp(speed * (speed * bend + kCourseRate * offCourse), -grip, grip);
    // The rear tyres slip by more than the body does, the tighter the turn.
    const float swing = (limits.wheelbase - limits.frontArm) * motion.yawRate / speed;
    return SteeringFor({acceleration, limits.SlipFor(acceleration, surface) - swing}, car, motion, limits, surface);
}

float RacingDriver::Pedal(const RouteProgress& progress, const CarMotion& motion) const {
    float wanted = std::min(speeds.At(progress.Distance() + motion.speed * kPedalLead), traffic.SpeedLimit());
    if (std::abs(TurnBetween(motion.course, progress.Here().forward)) > kAcrossRoad) {
        wanted = std::min(wanted, kTurningSpeed);
    }
    const float sliding = InverseLerp(kSlideBegins, kSlideIsWild, std::abs(motion.slip) / limits.peakSlip);
    return Clamp(kCruisePedal + kPedalGain * (wanted - motion.speed), -1.0f, style.throttle * (1.0f - sliding));
}

}  // namespace kv
