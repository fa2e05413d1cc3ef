/*
 * Compares paints value by value with a small tolerance, so rounding does not make equal ones
 * differ; `IsSet` looks at alpha alone, whatever the other channels hold.
 */
#include "vehicles/car_color.h"

namespace kv {
namespace {

bool Same(float a, float b) {
    constexpr float kTolerance = 1e-5f;
    return std::abs(a - b) < kTolerance;
}

}  // namespace

bool CarColor::IsSet() const {
    return !Same(col.a, 0.0f);
}

bool CarColor::Equal(const CarColor& sample) const {
    return Same(col.r, sample.col.r) && Same(col.g, sample.col.g) && Same(col.b, sample.col.b) &&
           Same(col.a, sample.col.a) && Same(mettalic, sample.mettalic) && Same(glossy, sample.glossy);
}

}  // namespace kv
