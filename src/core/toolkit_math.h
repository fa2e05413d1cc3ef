#pragma once

#include <span>
#include <string>

#include "core/my_math.h"
#include "engine/math/curve.h"

/// The toolkit's maths: the core of the game's `MyMath` with extras of its own.
namespace kv::HollowfenTools::MyMath {

using kv::MyMath::ClampedRemap;
using kv::MyMath::FormatTime;
using kv::MyMath::FormatTimeMinutes;
using kv::MyMath::Remap;
using kv::MyMath::SmoothDampPosition;
using kv::MyMath::SmoothDampRotation;
using kv::MyMath::SmoothLerp;
using kv::MyMath::SmoothRotate;

/// Both ends belong to it.
struct Range {
    int min = 0;
    int max = 0;

    constexpr int range() const { return max - min + 1; }
};

/// Every whole number of the ranges is equally likely; 0 without ranges.
int RandomValueFromRanges(std::span<const Range> ranges);
bool RandomBinar();

constexpr bool InRange(float value, float min, float max, bool include) {
    return include ? min <= value && value <= max : min < value && value < max;
}

/// Clamps into a positive or a negative band, pushing a value between the two out to the nearer one.
float ClampOut(float input, float minPositive, float maxNegative, float maxPositive, float minNegative);

/// A clamped remap that also interpolates falling ranges.
constexpr float Remap2(float x, float inMin, float inMax, float outMin, float outMax) {
    return Lerp(outMin, outMax, InverseLerp(inMin, inMax, x));
}

/// To that many decimals, halves to even.
float RoundToPoint(float value, int pointCount);

inline float GetVaslueFromCurve(const Curve& curve, float t) {
    return curve.Evaluate(t);
}

/// These two leave the text as it is.
inline std::string EncryptString(std::string text) {
    return text;
}

inline std::string DecryptString(std::string text) {
    return text;
}

}  // namespace kv::HollowfenTools::MyMath
