/*
 * Inverts plane maps and bounds the image of a rectangle.
 */
#include "engine/ui/rect.h"

namespace kv {

Affine Affine::Inverse() const {
    if (IsFlat()) return {{}, {}, {}};
    const float determinant = x.x * y.y - x.y * y.x;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Around(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Corners lie at plus or minus both half axes from the centre; absolute values add up to the
    // farthest.
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    return {center - reach, center + reach};
}

}  // namespace kv
