#include "vehicles/car_color.h"

namespace kv {

bool CarColor::Equal(const CarColor& sample) const {
    constexpr float kTolerance = 1e-5f;
    const auto same = [](float a, float b) { return std::abs(a - b) < kTolerance; };
    return same(col.r, sample.col.r) && same(col.g, sample.col.g) && same(col.b, sample.col.b) &&
           same(col.a, sample.col.a) && same(mettalic, sample.mettalic) && same(glossy, sample.glossy);
}

}  // namespace kv
