/*
 * Small helpers without state that draw random whole numbers and fit floats into bands or to
 * decimals.
 */
#include "core/toolkit_math.h"

namespace kv::HollowfenTools::MyMath {

int RandomValueFromRanges(std::span<const Range> ranges) {
    int total = 0;
    for (const Range& range : ranges) total += range.range();

    int draw = Random::Range(0, total);
    for (const Range& range : ranges) {
        // Ranges 1 to 3 and 10 to 11 give a total of 5; a draw of 3 passes the first, becomes 0
        // and yields 10.
        if (draw < range.range()) return range.min + draw;
        draw -= range.range();
    }
    return 0;
}

bool RandomBinar() {
    return Random::Range(0, 2) == 0;
}

float ClampOut(float input, float minPositive, float maxNegative, float maxPositive, float minNegative) {
    if (input > minPositive && input > maxNegative) return Clamp(input, minPositive, maxPositive);
    if (input < minPositive && input < maxNegative) return Clamp(input, minNegative, maxNegative);
    // Reached between the limits or on one: with 2 and -2, 0.5 goes to 2, and the tie at 0 goes to
    // -2.
    return std::abs(input - minPositive) < std::abs(input - maxNegative) ? minPositive : maxNegative;
}

float RoundToPoint(float value, int pointCount) {
    const float scale = std::pow(10.0f, static_cast<float>(pointCount));
    return std::nearbyint(value * scale) / scale;
}

}  // namespace kv::HollowfenTools::MyMath
