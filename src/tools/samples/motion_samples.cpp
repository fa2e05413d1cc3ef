/*
 * Small, separate experiments with distance, angles, interpolation, tilt and splines. Some
 * recompute their result each frame, while the two spline samples do their work once on creation
 * and need their control points set by then.
 */
#include "tools/samples/motion_samples.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/input/tilt_input.h"

namespace kv::samples {

namespace {

/// Slow at both ends: the higher the power, the more so.
float EaseInOut(float t, float power) {
    // The halves mirror each other and meet at 0.5. With power 2, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, power) : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

}  // namespace

void DistanceTest::OnFrame() {
    const Vec3 between = sphere->Position() - cube->Position();
    VectorDistance = glm::length(between) < targetDistance;
    // Comparing squares spares the square root. It agrees with the line above as long as the
    // target distance is not negative.
    Magnitude = glm::dot(between, between) < Square(targetDistance);
}

Vec2 OffsetTest::GetOffsetByRotation(float degrees) {
    if (std::abs(degrees) > 180.0f) return {};
    // Falls evenly from 1 at 0 degrees to -1 at 180, and x takes what is left of 1: 45 degrees
    // gives (0.5, 0.5), and -90 gives (-1, 0).
    const float y = 1.0f - std::abs(degrees) / 90.0f;
    return {Sign(degrees) * (1.0f - std::abs(y)), y};
}

float OffsetTest::map(float value, float inMin, float inMax, float outMin, float outMax) {
    // Values outside the input range carry on along the line: 15 from 0..10 to 0..100 gives 150.
    // The two input ends must differ, as their difference is the divisor.
    return LerpUnclamped(outMin, outMax, (value - inMin) / (inMax - inMin));
}

void OffsetTest::OnFrame() {
    Owner().SetLocalPosition({std::cos(angle), 0.0f, std::sin(angle)});
}

void InterpolationTest::Run() {
    time = 0.0f;
    Owner().SetPosition(startPos);
}

void InterpolationTest::OnCreate() {
    startPos = Owner().Position();
}

void InterpolationTest::OnFrame() {
    time = Clamp01(time + Time::Delta() * speed);
    if (interoilationType == InteroilationType::Ease) time = EaseInOut(time, 2.0f);
    if (interoilationType == InteroilationType::Cubic) time = EaseInOut(time, 3.0f);
    Owner().SetPosition(Lerp(Owner().Position(), to, time));
}

void GyroTest::OnFrame() {
    Owner().SetRotation(Euler(GyroInput::GetGyroInputX(), 0.0f, GyroInput::GetGyroInputZ()));
}

void Test::OnCreate() {
    Log::Info("Debug");
    Log::Info("Print");
    StartRoutine(Mark());
    if (Spline.SegmentCount() == 0) return;

    // A copy, since the spline's own points are overwritten before the second half is built.
    const std::vector<Vec3> p = Spline.controlPoints;
    const auto between = [](Vec3 a, Vec3 b) { return (a + b) * 0.5f; };
    // Repeated halving finds the new control points: 0, 0, 8, 8 on one axis splits into 0, 0, 2, 4
    // and 4, 6, 8, 8. Only the first four points are read, so later segments end up in neither
    // half.
    const Vec3 first = between(p[0], p[1]), inner = between(p[1], p[2]), last = between(p[2], p[3]);
    const Vec3 middle = Spline.PointOn(0, 0.5f);
    Spline.controlPoints = {p[0], first, between(first, inner), middle};
    copy.controlPoints = {middle, between(inner, last), last, p[3]};
}

Routine Test::Mark() {
    tt = 10;
    co_await EndOfFrame();
}

void Test2::OnCreate() {
    constexpr float kSeconds = 3.4f;
    constexpr int kStepsPerSegment = 256;
    const int steps = spline.SegmentCount() * kStepsPerSegment;
    if (steps == 0) return;

    Vec3 point = spline.controlPoints.front();
    float left = speed * kSeconds;
    // Sums short chords until the distance is used up, so the stop may lie up to one chord too
    // far. A spline that is too short leaves the object at its end.
    for (int step = 0; step < steps && left > 0.0f; ++step) {
        const float t = static_cast<float>(step % kStepsPerSegment + 1) / kStepsPerSegment;
        const Vec3 next = spline.PointOn(step / kStepsPerSegment, t);
        left -= glm::distance(std::exchange(point, next), next);
        // Counts steps, not metres: each segment takes an equal share, so the end of the first of
        // two gives 0.5 whatever their lengths.
        offset = static_cast<float>(step + 1) / static_cast<float>(steps);
    }
    Owner().SetPosition(point);
}

}  // namespace kv::samples
