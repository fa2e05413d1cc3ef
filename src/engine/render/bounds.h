#pragma once

#include "engine/math/math.h"

namespace kv {

/// An axis-aligned box. The default is empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// 0 inside.
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    /// The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center(matrix * Vec4(Center(), 1.0f));
        const Vec3 half = Size() * 0.5f;
        Vec3 reach(0.0f);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
        return {center - reach, center + reach};
    }
};

}  // namespace kv
