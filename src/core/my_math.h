#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/containers.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

/// Remapping, formatting, random and smoothing helpers of the game's rules.
namespace kv::MyMath {

/// Not clamped. An input range of no width gives `outMin`.
constexpr float Remap(float x, float inMin, float inMax, float outMin, float outMax) {
    return inMin == inMax ? outMin : (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

/// Clamps the input and the result to their bounds *in the order given*. So a falling output range does not
/// interpolate: it gives `outMax` at `inMin` and `outMin` everywhere else. The cars are tuned around that.
constexpr float ClampedRemap(float x, float inMin, float inMax, float outMin, float outMax) {
    return Clamp(Remap(Clamp(x, inMin, inMax), inMin, inMax, outMin, outMax), outMin, outMax);
}

/// "01:15" for 75.9 seconds. Minutes do not wrap into hours.
std::string FormatTime(float time);
/// "01m 15s".
std::string FormatTimeMinutes(float time);
/// The text of `time` rounded to that many decimals, without trailing zeros.
std::string floatPointCount(float time, int pointCount);

/// `splitCount` equal parts, each as its start and end.
std::vector<std::pair<float, float>> SplitRange(float min, float max, int splitCount);
/// The step is cut to a whole number, so the last part may end short of `max`.
std::vector<std::pair<int, int>> SplitRange(int min, int max, int splitCount);
/// Evenly spaced and rounded, from `min` to `max`; none when `valuesCount` is below 2.
std::vector<int> GetValuesFromRange(int min, int max, int valuesCount);

template <class List, class Function>
void For(List&& list, Function action) {
    for (auto&& element : list) action(element);
}

template <class Dictionary, class Function>
void ForDict(Dictionary&& dictionary, Function action) {
    for (auto&& [key, value] : dictionary) action(key, value);
}

/// The list must not be empty.
template <class List>
decltype(auto) GetRandom(List& list) {
    return list[Random::Range(0, Count(list))];
}

/// Gives `t` itself.
constexpr float SmoothLerp(float /*a*/, float /*b*/, float t) {
    return t;
}

/// Smooth-steps each component by `speed`; the result is not normalised.
Quat SmoothRotate(Quat from, Quat to, float speed);

/// Smooth-damps each axis of a vector on its own, over this frame's game time.
struct SmoothDampPosition {
    Vec3 SmoothDamp(Vec3 from, Vec3 to, float time);
    Vec3 SmoothDampAngle(Vec3 from, Vec3 to, float time);
    void Reset() { *this = {}; }

    float ref1 = 0.0f, ref2 = 0.0f, ref3 = 0.0f;  ///< Velocities of x, y and z.
};

/// The same for the components of a rotation; the result is not normalised.
struct SmoothDampRotation {
    Quat SmoothDamp(Quat from, Quat to, float time);
    Quat SmoothDampAngle(Quat from, Quat to, float time);

    float ref1 = 0.0f, ref2 = 0.0f, ref3 = 0.0f, ref4 = 0.0f;  ///< Velocities of x, y, z and w.
};

}  // namespace kv::MyMath

namespace kv::NotMyExt {

template <class List>
void Swap(List& list, int i, int j) {
    std::iter_swap(list.begin() + i, list.begin() + j);
}

/// Swaps each element in turn with any element of the list, using the game's generator.
template <class List>
void Shuffle(List& list) {
    for (int i = 0; i < Count(list); ++i) Swap(list, i, Random::Range(0, Count(list)));
}

}  // namespace kv::NotMyExt
