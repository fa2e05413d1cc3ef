/*
 * Formats times, splits ranges and smooths vectors and rotations. Damping works on each component
 * alone, through two local helpers that pass in the frame's game time. The damping structs keep
 * the velocities from one call to the next, so each moving value needs an instance of its own.
 */
#include "core/my_math.h"

#include <fmt/format.h>

#include "core/toolkit_math.h"
#include "engine/time/time.h"

namespace kv::MyMath {
namespace {

constexpr int kSecondsPerMinute = 60;

// Cuts toward zero, so 75.9 becomes 75; the rounding after that only changes the type.
int WholeSeconds(float time) {
    return RoundToInt(std::trunc(time));
}

float Damp(float from, float to, float& velocity, float time) {
    return SmoothDamp(from, to, velocity, time, Time::Delta());
}

float DampAngle(float from, float to, float& velocity, float time) {
    return SmoothDampAngle(from, to, velocity, time, Time::Delta());
}

}  // namespace

std::string FormatTime(float time) {
    const int seconds = WholeSeconds(time);
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string FormatTimeMinutes(float time) {
    const int seconds = WholeSeconds(time);
    return fmt::format("{:02}m {:02}s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string floatPointCount(float time, int pointCount) {
    // Seven significant digits hide the float's noise, but a value of ten million or more comes
    // out in exponent form.
    return fmt::format("{:.7g}", HollowfenTools::MyMath::RoundToPoint(time, pointCount));
}

std::vector<std::pair<float, float>> SplitRange(float min, float max, int splitCount) {
    if (splitCount <= 0) return {};
    const float step = (max - min) / static_cast<float>(splitCount);
    std::vector<std::pair<float, float>> parts;
    for (int i = 0; i < splitCount; ++i) {
        parts.emplace_back(min + step * static_cast<float>(i), min + step * static_cast<float>(i + 1));
    }
    return parts;
}

std::vector<std::pair<int, int>> SplitRange(int min, int max, int splitCount) {
    // Also keeps a count of zero away from the division below.
    if (splitCount <= 0) return {};
    // From 0 to 10 in 3 parts the step is 3, which gives 0 to 3, 3 to 6 and 6 to 9.
    const int step = (max - min) / splitCount;
    std::vector<std::pair<int, int>> parts;
    for (int i = 0; i < splitCount; ++i) parts.emplace_back(min + step * i, min + step * (i + 1));
    return parts;
}

std::vector<int> GetValuesFromRange(int min, int max, int valuesCount) {
    // A row of n values has n - 1 gaps: 3 values from 0 to 10 need two parts, 0 to 5 and 5 to 10,
    // and give 0, 5 and 10.
    const auto parts = SplitRange(static_cast<float>(min), static_cast<float>(max), valuesCount - 1);
    std::vector<int> values;
    for (const auto& part : parts) values.push_back(RoundToInt(part.first));
    // The end of the last part is the one value that no part starts with.
    if (!parts.empty()) values.push_back(RoundToInt(parts.back().second));
    return values;
}

Quat SmoothRotate(Quat from, Quat to, float speed) {
    const float share = SmoothRamp(0.0f, 1.0f, speed);
    return to * share + from * (1.0f - share);
}

Vec3 SmoothDampPosition::SmoothDamp(Vec3 from, Vec3 to, float time) {
    return {Damp(from.x, to.x, ref1, time), Damp(from.y, to.y, ref2, time), Damp(from.z, to.z, ref3, time)};
}

// Uses the same velocities as `SmoothDamp`, so switching one instance between the two carries the
// old motion over.
Vec3 SmoothDampPosition::SmoothDampAngle(Vec3 from, Vec3 to, float time) {
    return {DampAngle(from.x, to.x, ref1, time), DampAngle(from.y, to.y, ref2, time),
            DampAngle(from.z, to.z, ref3, time)};
}

// `w` comes first in the result, but its velocity is the last one, `ref4`.
Quat SmoothDampRotation::SmoothDamp(Quat from, Quat to, float time) {
    return {Damp(from.w, to.w, ref4, time), Damp(from.x, to.x, ref1, time), Damp(from.y, to.y, ref2, time),
            Damp(from.z, to.z, ref3, time)};
}

Quat SmoothDampRotation::SmoothDampAngle(Quat from, Quat to, float time) {
    return {DampAngle(from.w, to.w, ref4, time), DampAngle(from.x, to.x, ref1, time),
            DampAngle(from.y, to.y, ref2, time), DampAngle(from.z, to.z, ref3, time)};
}

}  // namespace kv::MyMath
